#include "views/PatternsView.h"

#include "windowing/CommandNumbers.h"
#include "windowing/ViewCodes.h"

#include <cstdio>

namespace {

constexpr int kNoClick = -1;
constexpr int kTickTop = 351;
constexpr int kTickBottom = 357;
constexpr int kAxisLabelY = 367;
constexpr int kLabelY = 8;

} // namespace

std::optional<int> PatternsView::NumberAtRow(int y)
{
    if (y < kBandTop || y > kBandBottom)
        return std::nullopt;
    return (y - kBandTop) / kRowPitch + 1;
}

PatternsView::PatternsView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu6")
{
    State().ViewState = ViewCode::Patterns;
    State().LastClickY = kNoClick;
    AddButton({1013, "Exit", 7, 395, 625, 40});
    State().TimePeriod = 1;
    SetEntry(CM_DRAW_PATTERNS, [this] { DrawNow([this](Canvas& canvas) { RedrawChart(canvas); }); });
}

void PatternsView::Paint(Canvas& canvas)
{
    DrawFrameAndAxis(canvas);
    RedrawChart(canvas);
}

// Every press is kept; only one inside the band of rows redraws the chart.
void PatternsView::LeftButtonDown(int x, int y)
{
    State().LastClickX = static_cast<std::int16_t>(x);
    State().LastClickY = static_cast<std::int16_t>(y);
    if (NumberAtRow(y))
        SendCommand(CM_DRAW_PATTERNS);
}

void PatternsView::DrawFrameAndAxis(Canvas& canvas) const
{
    canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Violet);
    for (int row = 1; row <= DrawHistory::kRingSlots; ++row)
        canvas.DrawLine(ColumnX(row), kTickTop, ColumnX(row), kTickBottom, LineStyle::Solid, 1, Colour::Maroon);
    canvas.DrawText(7, kAxisLabelY, "<-Two Years Back", Colour::Navy);
    canvas.DrawText(569, kAxisLabelY, "Present->", Colour::Navy);
    canvas.DrawText(270, kAxisLabelY, "Two Year Draws", Colour::Blue);
    canvas.DrawText(480, kLabelY, "Indicated Number:", Colour::Maroon);
}

void PatternsView::RedrawChart(Canvas& canvas)
{
    SharedState& state = State();
    // State change: a pending click in the band of rows chooses the tested number.
    if (const auto clicked = NumberAtRow(state.LastClickY)) {
        state.TestedNumber = static_cast<std::int16_t>(*clicked);
        state.LastClickY = kNoClick;
    }

    const int tested = state.TestedNumber;
    char text[8];
    std::snprintf(text, sizeof text, tested < 10 ? " %d " : "%d ", tested);
    canvas.DrawText(604, kLabelY, text, Colour::Yellow);

    const auto& recent = state.history.RecentDraws();
    for (int row = 1; row <= DrawHistory::kRingSlots; ++row) {
        const int x = ColumnX(row);
        for (const int number : recent[static_cast<std::size_t>(row)]) {
            const int top = RowTop(number) + 1;
            canvas.DrawBox(x, top, x + 1, top + kRowPitch - 1, 1,
                           number == tested ? Colour::Yellow : Colour::Purple);
        }
    }
}
