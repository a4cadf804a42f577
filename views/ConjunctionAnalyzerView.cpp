/*
 * Draws a bar chart of how often each number came up together with one tested number, and lets the
 * user pick that number by mouse or keyboard. Both ways end in LeftButtonDown, which writes
 * TestedNumber to the shared state and invalidates the chart. Paint keeps no results between
 * calls: it counts again from the history, the chosen period and the tested number.
 */
#include "views/ConjunctionAnalyzerView.h"

#include "analysis/ConjunctionCounts.h"
#include "windowing/NumberText.h"

namespace {

constexpr int kFullChartHeight = 317;
constexpr CountChart::ScaleStyle kScale{.loopBound = 360,
                                        .drawBound = 340,
                                        .longTickLeft = 36,
                                        .longTickRight = 40,
                                        .shortTicks = CountChart::ShortTicks::None,
                                        .labelColour = Colour::Purple,
                                        .baseLabelY = 348};
constexpr CountChart::BarStyle kBars{.colour = Colour::Navy, .guideStartX = 44};

constexpr int kClickLeft = 50;
constexpr int kClickRight = 621;
constexpr int kClickTop = 31;
constexpr int kClickBottom = 392;
constexpr int kColumnWidth = 13;

constexpr int kHeaderY = 5;

void DrawHeader(Canvas& canvas, int period, int tested, int drawn)
{
    canvas.DrawText(230, kHeaderY, CountChart::PeriodTitle(period), Colour::Maroon);
    canvas.DrawText(480, kHeaderY, RightAlignedText(tested, 2), Colour::Yellow);
    canvas.DrawText(558, kHeaderY, RightAlignedText(drawn, 3), Colour::Yellow);
    canvas.DrawText(420, kHeaderY, "Number:", Colour::Purple);
    canvas.DrawText(510, kHeaderY, "Drawn:", Colour::Purple);
    canvas.DrawText(590, kHeaderY, drawn == 1 ? "Time" : "Times", Colour::Purple);
}

} // namespace

ConjunctionAnalyzerView::ConjunctionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner,
                                                 const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
}

bool ConjunctionAnalyzerView::IsChartClick(int x, int y)
{
    return x >= kClickLeft && x <= kClickRight && y >= kClickTop && y <= kClickBottom;
}

int ConjunctionAnalyzerView::NumberAtColumn(int x)
{
    // x = 62 gives 12 / 13 + 1 = 1 and x = 63 gives 2. The clamp to 1..44 means that an x outside
    // the chart still yields a valid number.
    const int number = (x - kClickLeft) / kColumnWidth + 1;
    return number < kLowestNumber ? kLowestNumber : number > kHighestNumber ? kHighestNumber : number;
}

void ConjunctionAnalyzerView::LeftButtonDown(int x, int y)
{
    if (!IsChartClick(x, y))
        return;
    State().TestedNumber = NumberAtColumn(x);
    InvalidateChartArea();
}

void ConjunctionAnalyzerView::TypeNumber(int number)
{
    // Aims at the middle of the column: number 7 gives x = 50 + 78 + 6 = 134, which NumberAtColumn
    // turns back into 7. Numbers 0 and 45 would land at 43 and 628, outside the click area, and
    // change nothing.
    LeftButtonDown(kClickLeft + kColumnWidth * (number - 1) + kColumnWidth / 2, (kClickTop + kClickBottom) / 2);
}

void ConjunctionAnalyzerView::Paint(Canvas& canvas) const
{
    CountChart::DrawFrameAndBaseAxis(canvas);
    const int tested = State().TestedNumber;
    const int period = State().TimePeriod;

    CountChart::DrawNumberLabels(canvas, Colour::Maroon, tested, Colour::Yellow);
    CountChart::DrawVerticalAxis(canvas);

    const ConjunctionCounts conjunction = ConjunctionCountsOf(State().history, period, tested);
    const DrawCountTable& counts = conjunction.together;
    DrawHeader(canvas, period, tested, conjunction.drawn);

    const auto extremes = FindExtremes(counts, tested);
    // With counts from 2 to 12 the scale is 317 / 10 = 31 pixels per count, so the tallest bar is
    // 310 high. The tested number itself gets no bar.
    const int scale = CountChart::WholePixelScale(kFullChartHeight, extremes.largest - extremes.smallest);
    CountChart::DrawCountScale(canvas, kScale, scale, extremes.smallest, CountChart::LabelStep(scale));
    CountChart::DrawBaseLabel(canvas, kScale, extremes.smallest);
    CountChart::DrawCountBars(canvas, kBars, counts, extremes.smallest, scale, tested);
}
