/*
 * Draws one bar per number for its overdue rating, beside a fixed scale of ratings. The scores
 * come from the shared history at each paint and are turned into pixel heights before drawing, so
 * the bars need no further scaling here.
 */
#include "views/OverdueChartView.h"

#include "analysis/OverdueRatings.h"
#include "windowing/NumberText.h"

namespace {

constexpr CountChart::BarStyle kBars{.colour = Colour::Maroon, .guideStartX = 45, .guideRise = 1};

void DrawRatingScale(Canvas& canvas)
{
    for (int rating = 0; rating <= kOverdueRatingSteps; ++rating) {
        const int height = kOverdueRatingPitch * rating;
        // Rating 0 gets a label but no tick, since its height is that of the base line itself.
        if (rating > 0)
            canvas.DrawLine(36, CountChart::kBaseLine - height, 39, CountChart::kBaseLine - height, LineStyle::Solid, 1,
                            Colour::Blue);
        canvas.DrawText(18, CountChart::kScaleLabelTop - height, RightAlignedText(rating, 2), Colour::Navy);
    }
}

} // namespace

OverdueChartView::OverdueChartView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
}

void OverdueChartView::Paint(Canvas& canvas) const
{
    CountChart::DrawFrameAndBaseAxis(canvas);
    CountChart::DrawNumberLabels(canvas, Colour::Yellow);
    CountChart::DrawVerticalAxis(canvas);

    const OverdueRatings rating = RateScores(OverdueScores(State().history), kOverdueChartHeight);
    DrawRatingScale(canvas);
    for (int number = kHighestNumber; number >= kLowestNumber; --number) {
        // The heights are indexed by the number itself, not by number - 1. A height of zero still
        // goes to DrawBar, but without a guide line.
        const int height = rating.heights[static_cast<std::size_t>(number)];
        CountChart::DrawBar(canvas, kBars, number, height,
                            height > 0 ? CountChart::GuideLine::Drawn : CountChart::GuideLine::None);
    }
}
