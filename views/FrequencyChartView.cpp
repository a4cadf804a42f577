/*
 * Draws how often each number came up until the selected draw, with the dates of both ends below
 * the chart. The counts are worked out at each paint, while the text for the end date is made
 * once, when the view is built.
 */
#include "views/FrequencyChartView.h"

#include "analysis/CountsToDate.h"
#include "history/DrawCalendar.h"
#include "views/CountChart.h"

namespace {

constexpr int kFullChartHeight = 331;
constexpr double kLowestScale = 0.1;
constexpr CountChart::ScaleStyle kScale{.labelX = 3,
                                        .labelWidth = 4,
                                        .labelColour = Colour::Purple,
                                        .baseLabelY = CountChart::kBaseLine};

} // namespace

// The label is fixed here but Paint reads SelectedDraw again, so the two agree only while
// SelectedDraw stays unchanged during the view's life.
FrequencyChartView::FrequencyChartView(AnalyzerApplication& application, ViewWindow* owner,
                                       const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
    , m_countLabel(DrawCountLabel(State().SelectedDraw))
{
}

// When every count is equal the range is taken as one count: all bars are stubs on
// the base line and the scale shows the one count above it.
void FrequencyChartView::Paint(Canvas& canvas) const
{
    CountChart::DrawFrameAndBaseAxis(canvas);
    CountChart::DrawNumberLabels(canvas, Colour::Yellow);
    canvas.DrawText(50, 5, "Number of Times Numbers Drawn", Colour::Navy);
    canvas.DrawText(5, 395, "From:", Colour::Navy);
    canvas.DrawText(22, 415, "To:", Colour::Navy);
    // The start is a fixed text because the count always begins at the first draw; only the end
    // varies.
    canvas.DrawText(51, 395, "Wednesday March 8, 1995", Colour::Blue);
    canvas.DrawText(51, 415, m_countLabel, Colour::Blue);
    CountChart::DrawVerticalAxis(canvas);

    const DrawCountTable counts = CountsToDate(State().history, State().SelectedDraw);
    const CountExtremes extremes = FindExtremes(counts);
    // A fractional scale lets one count take less than a pixel, which a long history with a wide
    // range may need.
    const double scale =
        CountChart::FractionalScale(kFullChartHeight, extremes.largest - extremes.smallest, kLowestScale);
    CountChart::DrawCountScale(canvas, kScale, scale, extremes.smallest, CountChart::LabelStep(scale));
    CountChart::DrawBaseLabel(canvas, kScale, extremes.smallest);
    CountChart::DrawCountBars(canvas, CountChart::BarStyle{}, counts, extremes.smallest, scale);
}
