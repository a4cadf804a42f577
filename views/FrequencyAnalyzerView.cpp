/*
 * Draws the bar chart for the chosen time period, working out the counts afresh from the shared
 * history at each paint. Nothing is kept in the view, so a changed TimePeriod needs only a repaint
 * to show.
 */
#include "views/FrequencyAnalyzerView.h"

#include "analysis/PeriodCounts.h"
#include "views/CountChart.h"

namespace {

constexpr int kFullChartHeight = 331;
constexpr CountChart::ScaleStyle kScale{};
constexpr CountChart::BarStyle kBars{};

} // namespace

FrequencyAnalyzerView::FrequencyAnalyzerView(AnalyzerApplication& application, ViewWindow* owner,
                                             const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
}

void FrequencyAnalyzerView::Paint(Canvas& canvas) const
{
    const int period = State().TimePeriod;
    CountChart::DrawFrameAndBaseAxis(canvas);
    CountChart::DrawNumberLabels(canvas, Colour::Yellow);
    CountChart::DrawVerticalAxis(canvas);
    canvas.DrawText(450, 5, CountChart::PeriodTitle(period), Colour::Maroon);

    const DrawCountTable counts = PeriodCounts(State().history, period);
    const auto extremes = FindExtremes(counts);
    // The scale labels, the base label and the bars all start from the smallest count, so they
    // must share these extremes and this scale to agree.
    const int scale = CountChart::WholePixelScale(kFullChartHeight, extremes.largest - extremes.smallest);
    CountChart::DrawCountScale(canvas, kScale, scale, extremes.smallest, CountChart::LabelStep(scale));
    CountChart::DrawBaseLabel(canvas, kScale, extremes.smallest);
    CountChart::DrawCountBars(canvas, kBars, counts, extremes.smallest, scale);
}
