#include "views/SkippingHabitView.h"

#include "analysis/SkipTable.h"
#include "history/Period.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kTitleY = 7;
constexpr int kDrawCountX = 200;
constexpr int kTitleX = 240;

// Cell (r, c) of the table shows bin 10r + c.
constexpr int kColumns = 10;
constexpr int CellTextX(int column)
{
    return 147 + 40 * column;
}
constexpr int CellTextY(int row)
{
    return 70 + 30 * row;
}
// The box that erases a count before the new one is drawn covers the count's whole
// text cell in the program's font (14 pixels high from the text's top, three digits
// wide), so no stroke of an older count survives; it stays inside the grid cell.
constexpr int kCountEraseWidth = 25;
constexpr int kCountEraseHeight = 14;

// The blanks around the period's title, by TimePeriod 1..6: they let every title
// cover a longer one drawn before it.
struct TitleBlanks {
    int before;
    int after;
};
constexpr TitleBlanks kTitleBlanks[] = {{2, 7}, {5, 9}, {2, 7}, {2, 7}, {2, 8}, {2, 0}};

std::string PaddedTitle(int period)
{
    const TitleBlanks blanks = kTitleBlanks[period - kFirstPeriod];
    return std::string(static_cast<std::size_t>(blanks.before), ' ') + std::string(PeriodNumbered(period).title)
           + std::string(static_cast<std::size_t>(blanks.after), ' ');
}

} // namespace

SkippingHabitView::SkippingHabitView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
}

void SkippingHabitView::Paint(Canvas& canvas) const
{
    DrawTableFrame(canvas);
    DrawTable(canvas);
}

void SkippingHabitView::ShowNewSetting()
{
    DrawNow([this](Canvas& canvas) { DrawTable(canvas); });
}

void SkippingHabitView::DrawTableFrame(Canvas& canvas)
{
    canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Red);
    for (int column = 0; column < kColumns; ++column) {
        const char digit[2] = {static_cast<char>('0' + column), '\0'};
        canvas.DrawText(156 + 40 * column, 40, digit, Colour::Black);
    }
    for (int row = 1; row < kColumns; ++row) {
        const char label[3] = {static_cast<char>('0' + row), '0', '\0'};
        canvas.DrawText(111, 70 + 30 * row, label, Colour::Black);
    }
    for (int i = 1; i < kColumns; ++i) {
        canvas.DrawLine(102, 63 + 30 * i, 536, 63 + 30 * i, LineStyle::Solid, 2, Colour::Blue);
        canvas.DrawLine(139 + 40 * i, 36, 139 + 40 * i, 360, LineStyle::Solid, 2, Colour::Blue);
    }
    canvas.DrawLine(98, 32, 539, 32, LineStyle::Solid, 5, Colour::Red);
    canvas.DrawLine(98, 62, 539, 62, LineStyle::Solid, 5, Colour::Red);
    canvas.DrawLine(98, 363, 539, 363, LineStyle::Solid, 5, Colour::Red);
    canvas.DrawLine(98, 35, 98, 363, LineStyle::Solid, 5, Colour::Red);
    canvas.DrawLine(138, 35, 138, 363, LineStyle::Solid, 5, Colour::Red);
    canvas.DrawLine(539, 35, 539, 363, LineStyle::Solid, 5, Colour::Red);
    canvas.DrawText(500, kTitleY, "Tested Number:", Colour::Navy);
}

void SkippingHabitView::DrawTable(Canvas& canvas) const
{
    const SharedState& state = State();
    const SkipTable counts = CountSkips(state.history, state.TestedNumber, state.TimePeriod);

    char text[16];
    std::snprintf(text, sizeof text, "%2d  ", static_cast<int>(state.TestedNumber));
    canvas.DrawText(610, kTitleY, text, Colour::Yellow);

    for (int bin = 0; bin < kSkipBins; ++bin) {
        const int x = CellTextX(bin % kColumns);
        const int y = CellTextY(bin / kColumns);
        canvas.DrawBox(x, y, x + kCountEraseWidth, y + kCountEraseHeight, 1, Colour::LightGrey);
        if (counts[static_cast<std::size_t>(bin)] > 0) {
            std::snprintf(text, sizeof text, "%3d", static_cast<int>(counts[static_cast<std::size_t>(bin)]));
            canvas.DrawText(x, y, text, Colour::Purple);
        }
    }

    canvas.DrawText(kDrawCountX, kTitleY, "          ", Colour::Blue);
    canvas.DrawText(kTitleX, kTitleY, PaddedTitle(state.TimePeriod), Colour::Blue);
    if (PeriodNumbered(state.TimePeriod).IsWholeHistory()) {
        std::snprintf(text, sizeof text, "%d", static_cast<int>(state.history.TotalDraws()));
        canvas.DrawText(kDrawCountX, kTitleY, text, Colour::Yellow);
    }
}
