/*
 * Marks the numbers of two years of draws, one column per draw and one row per number, with the
 * tested number standing out. A click or a typed number ends in LeftButtonDown, which stores
 * TestedNumber in the shared state and redraws the marks over the old ones.
 */
#include "views/PatternsView.h"

#include "analysis/PatternMarks.h"

#include <cstdio>

namespace {

constexpr int kTickTop = 351;
constexpr int kTickBottom = 357;
constexpr int kAxisLabelY = 367;
constexpr int kLabelY = 8;

} // namespace

std::optional<int> PatternsView::NumberAtRow(int y)
{
    if (y < kBandTop || y > kBandBottom)
        return std::nullopt;
    // The band check must come first, as it keeps the result within 1..44: y 34 to 40 give 1, 41
    // gives 2, and 341 gives 307 / 7 + 1 = 44.
    return (y - kBandTop) / kRowPitch + 1;
}

PatternsView::PatternsView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
}

void PatternsView::Paint(Canvas& canvas) const
{
    DrawFrameAndAxis(canvas);
    DrawChart(canvas);
}

// A press inside the band of rows makes its row's number the tested number and
// redraws the marks at once; the column pressed does not matter.
void PatternsView::LeftButtonDown(int, int y)
{
    const auto clicked = NumberAtRow(y);
    if (!clicked)
        return;
    State().TestedNumber = *clicked;
    DrawNow([this](Canvas& canvas) { DrawChart(canvas); });
}

void PatternsView::TypeNumber(int number)
{
    // Aims at the middle of the row, so that the division gives the number back: 44 has its top at
    // 335, and 338 maps to 44. The column is arbitrary.
    LeftButtonDown(ColumnX(DrawHistory::kRecentRows / 2), RowTop(number) + kRowPitch / 2);
}

void PatternsView::DrawFrameAndAxis(Canvas& canvas) const
{
    canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Violet);
    for (int row = 1; row <= DrawHistory::kRecentRows; ++row)
        canvas.DrawLine(ColumnX(row), kTickTop, ColumnX(row), kTickBottom, LineStyle::Solid, 1, Colour::Maroon);
    canvas.DrawText(7, kAxisLabelY, "<-Two Years Back", Colour::Navy);
    canvas.DrawText(569, kAxisLabelY, "Present->", Colour::Navy);
    canvas.DrawText(270, kAxisLabelY, "Two Year Draws", Colour::Blue);
    canvas.DrawText(480, kLabelY, "Indicated Number:", Colour::Maroon);
}

void PatternsView::DrawChart(Canvas& canvas) const
{
    const SharedState& state = State();
    const int tested = state.TestedNumber;
    char text[8];
    // Both forms are three characters long for numbers up to 44, so a new number covers the one
    // before.
    std::snprintf(text, sizeof text, tested < 10 ? " %d " : "%d ", tested);
    canvas.DrawText(604, kLabelY, text, Colour::Yellow);

    for (const PatternMark& mark : PatternMarksOf(state.history, tested)) {
        const int x = ColumnX(mark.row);
        const int top = RowTop(mark.number) + 1;
        // Each mark is drawn again in one of the two colours, which turns the previous number's
        // yellow marks purple without erasing the chart.
        canvas.DrawBox(x, top, x + 1, top + kRowPitch - 1, 1, mark.indicated ? Colour::Yellow : Colour::Purple);
    }
}
