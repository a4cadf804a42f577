/*
 * Charts one tested number over the recent draws: a mark for every draw that held it, then a row
 * of regression figures and a sloped line for each recent period. Paint takes the history and the
 * number from the shared state, turns them into one hit series and hands that to the marks and to
 * each period's regression, so both rest on the same data. RowTextsOf formats the figures without
 * needing a canvas.
 */
#include "views/RegressionAnalyzerView.h"

#include "history/Period.h"
#include "windowing/NumberText.h"

#include <cmath>

namespace {

constexpr int kMarkBase = 365;
constexpr int kHitHeight = 270; // pixels per unit of hit value, marks and lines alike
constexpr int kTickTop = 368;
constexpr int kTickBottom = 371;
constexpr int kLineRight = 629;
constexpr int kSteepFactor = 10;

constexpr int DrawColumn(int row)
{
    return 3 * row + 6;
}
constexpr int RowY(int period)
{
    return 15 * period + 3;
}
// Baselines climb 34 pixels per period, from y = 297 for period 1 to y = 161 for period 5, which
// keeps the right ends of the lines apart.
constexpr int LineBase(int period)
{
    return 365 - 34 * (period + 1);
}

// The colour of each period's row and line, by TimePeriod 1..5.
constexpr Colour kPeriodColours[] = {Colour::Blue, Colour::DarkGreen, Colour::Grey, Colour::Red, Colour::Magenta};

// Valid for the five recent periods only; the whole-history period has no colour here and would
// index past the table.
constexpr Colour PeriodColour(int period)
{
    return kPeriodColours[period - kFirstPeriod];
}

constexpr const char* kNoCorrelation = "--.---";
constexpr const char* kNoFactor = " ---.--";
constexpr const char* kExpectedFrequency = "{13.64%}"; // 6/44

void DrawFixedTexts(Canvas& canvas)
{
    canvas.DrawText(230, 375, "Frequency and Regression Chart", Colour::Maroon);
    canvas.DrawText(10, 3, "Tested Time-Period", Colour::Navy);
    canvas.DrawText(7, 375, "<-Two Years Back", Colour::Navy);
    canvas.DrawText(569, 375, "Present->", Colour::Navy);
    canvas.DrawText(500, 3, "Tested Number:", Colour::Navy);
}

void DrawAxisTicks(Canvas& canvas)
{
    for (int row = 1; row <= DrawHistory::kRecentRows; ++row)
        canvas.DrawLine(DrawColumn(row), kTickTop, DrawColumn(row), kTickBottom, LineStyle::Solid, 2, Colour::Navy);
}

void DrawMarks(Canvas& canvas, const HitSeries& hits)
{
    // Rows count from 1, so element 0 of the series is not read. A hit of 1 gives a mark from y =
    // 365 up to y = 95.
    for (int row = 1; row <= DrawHistory::kRecentRows; ++row) {
        if (hits[static_cast<std::size_t>(row)] != 0)
            canvas.DrawLine(DrawColumn(row), kMarkBase, DrawColumn(row),
                            kMarkBase - kHitHeight * hits[static_cast<std::size_t>(row)], LineStyle::Solid, 2,
                            Colour::Purple);
    }
}

void DrawPeriodRow(Canvas& canvas, int period, const PeriodRegression& regression)
{
    const Colour colour = PeriodColour(period);
    const int y = RowY(period);
    const auto texts = RegressionAnalyzerView::RowTextsOf(regression);
    canvas.DrawText(10, y, PeriodNumbered(period).words, colour);
    canvas.DrawText(280, y, "Cor=", colour);
    canvas.DrawText(310, y, texts.correlation, colour);
    canvas.DrawText(370, y, texts.determination, colour);
    canvas.DrawText(130, y, "Reg.Factor=", colour);
    canvas.DrawText(205, y, texts.factor, colour);
    canvas.DrawText(470, y, "Freq=", colour);
    canvas.DrawText(510, y, texts.frequency, colour);
    canvas.DrawText(570, y, kExpectedFrequency, colour);
}

// The line ends on the period's own baseline at the right; its left end lies as many
// pixels lower as the line rises over the period.
void DrawRegressionLine(Canvas& canvas, int period, const PeriodRegression& regression)
{
    // Both ends are cut to whole pixels before they are subtracted. For period 1, values of 0.25
    // and 0.5 give 67 and 135, so the line runs from y = 297 + 68 = 365 up to y = 297. Only the
    // difference is drawn, not the height of the values themselves.
    const int start = static_cast<int>(regression.startValue * kHitHeight);
    const int end = static_cast<int>(regression.endValue * kHitHeight);
    const int base = LineBase(period);
    canvas.DrawLine(DrawColumn(regression.first), base + (end - start), kLineRight, base, LineStyle::Solid, 3,
                    PeriodColour(period));
}

} // namespace

RegressionAnalyzerView::RegressionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner,
                                               const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
}

RegressionAnalyzerView::RowTexts RegressionAnalyzerView::RowTextsOf(const PeriodRegression& regression)
{
    RowTexts texts;
    std::string correlation = kNoCorrelation;
    std::string determination = kNoCorrelation;
    // The test is whether a correlation exists, not whether it is nonzero: a correlation of 0 is
    // still printed as a number.
    if (const auto r = CorrelationOf(regression)) {
        correlation = FixedPointText(*r, 4);
        determination = FixedPointText(100 * *r * *r, 3);
    }
    // Filling on the left keeps the digits aligned from row to row. A correlation of 0.5 becomes "
    // 0.5000" and its determination "{25.000%}".
    texts.correlation = LeftFilled(correlation, 8).substr(0, 8);
    texts.determination = ("{" + LeftFilled(determination, 6) + "%}").substr(0, 9);

    const double rise = RisePerDraw(regression);
    // The factor is the rise per 1000 draws. A rise of 9.5 gives "9500.00", which just fills the
    // seven characters; from 10 on the placeholder stands in.
    const std::string factor = std::abs(rise) < kSteepFactor ? FixedPointText(1000 * rise, 2) : kNoFactor;
    texts.factor = LeftFilled(factor, 7).substr(0, 7);

    // "100.00%" is drawn whole, so the percent sign is never cut off.
    texts.frequency = LeftFilled(FixedPointText(100 * regression.meanY, 2), 5) + "%";
    return texts;
}

void RegressionAnalyzerView::Paint(Canvas& canvas) const
{
    canvas.DrawBox(1, 1, 637, 439, 3, Colour::Red);
    DrawFixedTexts(canvas);
    DrawAxisTicks(canvas);
    const HitSeries hits = HitSeriesOf(State().history, State().TestedNumber);
    canvas.DrawText(610, 3, RightAlignedText(State().TestedNumber, 2), Colour::Yellow);
    DrawMarks(canvas, hits);
    // Runs after the marks, so the regression lines lie on top of them.
    for (int period = kFirstPeriod; period <= kLastRecentPeriod; ++period) {
        const PeriodRegression regression = RegressionOf(hits, period);
        DrawPeriodRow(canvas, period, regression);
        DrawRegressionLine(canvas, period, regression);
    }
}
