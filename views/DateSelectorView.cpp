/*
 * Lets the user step through draws on a month calendar and opens a sub-view on the one reached.
 * The constructor binds buttons and menu commands to handlers, and keys press those same buttons,
 * so both routes share one path. A handler changes the shared SelectedDraw, in the entry kind by
 * way of EntrySlot, and then redraws only the calendar panel. A full paint puts the fixed panel
 * down first and the calendar panel over it. The kind decides which draws can be reached and where
 * the six numbers are read.
 */
#include "views/DateSelectorView.h"

#include "history/DrawCalendar.h"
#include "views/WindowRegistry.h"
#include "windowing/NumberText.h"

#include <array>

namespace {

constexpr int kDateLineX = 320;
constexpr int kDateLineY = 96;
constexpr std::size_t kDateLineWidth = 50;
constexpr int kMonthHeadingX = 82;
constexpr int kMonthHeadingY = 24;
constexpr std::size_t kMonthHeadingWidth = 30;
constexpr int kNumbersY = 168;

// The draw steps of the "Go Back" and "Go Forward" items, in command order.
constexpr std::array<int, 4> kMenuSteps = {100, 200, 500, 1000};

// Returns the hint for a kind of selector and sets x to where that text starts, since the three
// texts differ in length. The default case serves the trend graph.
const char* HintOf(ViewCode viewCode, int& x)
{
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector: x = 330; return "Select End-Date for the Chart using Calendar";
    case ViewCode::EntrySelector: x = 350; return "Please use Calendar to Select the Date";
    default: x = 324; return "Select Start-Date for the Graph using Calendar";
    }
}

// Adds one space at both ends until the text is at least `width` long, so it covers
// a longer text drawn there before.
std::string Widened(std::string text, std::size_t width)
{
    // Growing by two can overshoot by one: "March  1995" has 11 characters and ends at 31 for a
    // width of 30. A text already long enough comes back unchanged.
    while (text.size() < width) {
        text.insert(0, 1, ' ');
        text += ' ';
    }
    return text;
}

// The frame around the day cell in week row r and column c, both from 1.
struct DayCellFrame {
    int left, top, right, bottom;
};
// Row 1, column 1 gives 25, 91, 54, 116. That lies inside the grid lines at x 20 and 60 and y 86
// and 122, so redrawing a frame leaves the lines alone.
constexpr DayCellFrame DayCellFrameOf(int row, int column)
{
    return {40 * column - 15, 36 * row + 55, 40 * column + 14, 36 * row + 80};
}

} // namespace

DateSelectorView::DateSelectorView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
{
    SetEntry(ButtonId::OpenSubView, [this] { OpenSubView(); });
    for (ButtonId control : {ButtonId::OneDrawBack, ButtonId::OneDrawAhead, ButtonId::EightDrawsBack,
                             ButtonId::EightDrawsAhead, ButtonId::FirstDraw, ButtonId::LastDraw}) {
        // The entry kind gets no first-draw handler, and KeyDown relies on that to leave Home
        // unhandled. The lambda copies its control because the loop variable is gone when the
        // button is pressed.
        if (control != ButtonId::FirstDraw || !IsEntryKind())
            SetEntry(control, [this, control] { Navigate(control); });
    }
    if (!IsEntryKind()) {
        for (int step = 0; step < kGoSteps; ++step) {
            const int draws = kMenuSteps[static_cast<std::size_t>(step)];
            SetEntry(GoBackCommand(step), [this, draws] { GoBy(-draws); });
            SetEntry(GoForwardCommand(step), [this, draws] { GoBy(draws); });
        }
    }
}

KeyOutcome DateSelectorView::KeyDown(ViewKey key)
{
    struct KeyButton {
        ViewKey key;
        ButtonId button;
    };
    // Left and Up share a button, as do Right and Down. A key outside the table falls through to
    // Ignored.
    static constexpr std::array<KeyButton, 9> kKeyButtons = {{
        {ViewKey::Left, ButtonId::OneDrawBack},
        {ViewKey::Up, ButtonId::OneDrawBack},
        {ViewKey::Right, ButtonId::OneDrawAhead},
        {ViewKey::Down, ButtonId::OneDrawAhead},
        {ViewKey::PageUp, ButtonId::EightDrawsBack},
        {ViewKey::PageDown, ButtonId::EightDrawsAhead},
        {ViewKey::Home, ButtonId::FirstDraw},
        {ViewKey::End, ButtonId::LastDraw},
        {ViewKey::Enter, ButtonId::OpenSubView},
    }};
    for (const KeyButton& binding : kKeyButtons) {
        if (binding.key == key) {
            // A kind without the button (the entry selector's first draw) leaves the key.
            if (!HasEntry(NumberOf(binding.button)))
                return KeyOutcome::Ignored;
            PressButton(binding.button);
            return KeyOutcome::Taken;
        }
    }
    return KeyOutcome::Ignored;
}

bool DateSelectorView::IsEntryKind() const
{
    return Descriptor().code == ViewCode::EntrySelector;
}

void DateSelectorView::Paint(Canvas& canvas) const
{
    DrawStaticPanel(canvas);
    DrawCalendarPanel(canvas);
}

void DateSelectorView::Navigate(ButtonId control)
{
    // While another window covers the selector the choice must not move, because a sub-view above
    // reads the same shared fields.
    if (IsCovered())
        return;
    if (IsEntryKind())
        MoveInRecentRows(control);
    else
        MoveInArchive(control);
    RedrawCalendarPanel();
}

// The panel is redrawn also when the choice stayed at an end.
void DateSelectorView::RedrawCalendarPanel()
{
    DrawNow([this](Canvas& canvas) { DrawCalendarPanel(canvas); });
}

void DateSelectorView::GoBy(int draws)
{
    if (IsCovered())
        return;
    SharedState& state = State();
    const int last = state.history.TotalDraws() - 1;
    int chosen = state.SelectedDraw;
    // A step past an end stops at that end. With 2000 draws and a step of 200, 1799 moves to 1999,
    // while 1800 would give 2000 and so becomes 1999; going back, 150 becomes 0.
    if (draws < 0)
        chosen = chosen >= -draws ? chosen + draws : 0;
    else
        chosen = chosen < last + 1 - draws ? chosen + draws : last;
    state.SelectedDraw = chosen;
    RedrawCalendarPanel();
}

void DateSelectorView::MoveInArchive(ButtonId control)
{
    SharedState& state = State();
    const int last = state.history.TotalDraws() - 1;
    int chosen = state.SelectedDraw;
    // One-draw steps stay put at an end, eight-draw steps land on it: 7 goes back to 0, and with
    // last at 1999 both 1991 and 1992 go ahead to 1999.
    switch (control) {
    case ButtonId::OneDrawBack: chosen = chosen > 0 ? chosen - 1 : chosen; break;
    case ButtonId::OneDrawAhead: chosen = chosen < last ? chosen + 1 : chosen; break;
    case ButtonId::EightDrawsBack: chosen = chosen > 7 ? chosen - 8 : 0; break;
    case ButtonId::EightDrawsAhead: chosen = chosen < last + 1 - 8 ? chosen + 8 : last; break;
    case ButtonId::FirstDraw: chosen = 0; break;
    case ButtonId::LastDraw: chosen = last; break;
    default: break;
    }
    state.SelectedDraw = chosen;
}

// SelectedDraw follows EntrySlot: TotalDraws - 209 + EntrySlot.
void DateSelectorView::MoveInRecentRows(ButtonId control)
{
    SharedState& state = State();
    int slot = state.EntrySlot;
    switch (control) {
    case ButtonId::OneDrawBack: slot = slot > 1 ? slot - 1 : slot; break;
    case ButtonId::OneDrawAhead: slot = slot < DrawHistory::kNextDrawRow ? slot + 1 : slot; break;
    case ButtonId::EightDrawsBack: slot = slot > 8 ? slot - 8 : 1; break;
    case ButtonId::EightDrawsAhead: slot = slot < 202 ? slot + 8 : DrawHistory::kNextDrawRow; break;
    // This goes to the newest recorded draw, one row short of kNextDrawRow, which the ahead
    // buttons can still reach.
    case ButtonId::LastDraw: slot = DrawHistory::kRecentRows; break;
    default: break;
    }
    state.EntrySlot = slot;
    // Both fields must move together, as the date is drawn from SelectedDraw and the numbers from
    // EntrySlot. With 2000 draws, row 208 gives 1999, the last recorded draw, and row 209 gives
    // 2000, one past it.
    state.SelectedDraw = state.history.TotalDraws() - DrawHistory::kNextDrawRow + slot;
}

void DateSelectorView::DrawStaticPanel(Canvas& canvas) const
{
    canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Red);
    canvas.DrawFrame(5, 5, 313, 434, 3, Colour::Magenta);
    canvas.DrawFrame(313, 5, 632, 434, 3, Colour::Magenta);
    canvas.DrawText(340, 60, "Velmora 'Lotto 6/44' Numbers Drawn on:", Colour::Navy);
    int hintX = 0;
    const char* hint = HintOf(Descriptor().code, hintX);
    canvas.DrawText(hintX, 276, hint, Colour::Navy);

    // A title row, a row of weekday heads and six week rows of 36 pixels over seven
    // day columns of 40 pixels.
    for (int y = 14; y <= 302; y += 36)
        canvas.DrawLine(21, y, 300, y, LineStyle::Solid, 2, Colour::Blue);
    canvas.DrawLine(20, 14, 20, 301, LineStyle::Solid, 2, Colour::Blue);
    canvas.DrawLine(300, 14, 300, 301, LineStyle::Solid, 2, Colour::Blue);
    // The column lines start at 50, below the title row, so the month heading has the full width.
    for (int x = 60; x <= 260; x += 40)
        canvas.DrawLine(x, 50, x, 300, LineStyle::Solid, 2, Colour::Blue);

    for (int place = 1; place <= 6; ++place)
        canvas.DrawFrame(48 * place + 288, 158, 48 * place + 323, 194, 3, Colour::Magenta);
    for (int day = 0; day < 7; ++day)
        canvas.DrawText(40 * day + 27, 60, DayNames[static_cast<std::size_t>(day)].substr(0, 3), Colour::Yellow);
}

void DateSelectorView::DrawCalendarPanel(Canvas& canvas) const
{
    const SharedState& state = State();
    const int chosen = state.SelectedDraw;
    const DrawDate date = DrawDateOf(chosen);
    canvas.DrawText(kDateLineX, kDateLineY, Widened(DrawDateText(chosen), kDateLineWidth), Colour::Yellow);

    std::string heading(MonthNames[static_cast<std::size_t>(date.month)]);
    heading += "  " + std::to_string(date.year);
    canvas.DrawText(kMonthHeadingX, kMonthHeadingY, Widened(heading, kMonthHeadingWidth), Colour::Black);

    // Every cell gets a frame: light grey wipes out the highlight of an earlier draw.
    const MonthGridCells grid = MonthGrid(date.month, date.year);
    // Cells are matched as text, so the day is padded to two characters like them: 8 becomes " 8".
    // A blank cell cannot match, since a day has at least one digit.
    const std::string chosenDay = RightAlignedText(date.day, 2);
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 7; ++column) {
            const std::string& cell = grid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
            const DayCellFrame frame = DayCellFrameOf(row, column);
            canvas.DrawFrame(frame.left, frame.top, frame.right, frame.bottom, 3,
                             cell == chosenDay ? Colour::Red : Colour::LightGrey);
            // Blank cells are written too, so that a day left there by another month disappears.
            const std::string text = cell == "  " ? std::string(5, ' ') : ' ' + cell + ' ';
            canvas.DrawText(40 * column - 12, 36 * row + 60, text, Colour::Black);
        }
    }

    // The entry kind reads by row because at the next-draw row SelectedDraw equals TotalDraws, an
    // index past the recorded draws.
    const DrawNumbers& numbers = IsEntryKind() ? state.history.RecentDraws()[static_cast<std::size_t>(state.EntrySlot)]
                                               : state.history.ArchiveDraw(chosen);
    for (int place = 1; place <= 6; ++place) {
        const std::string text = ' ' + RightAlignedText(numbers[static_cast<std::size_t>(place - 1)], 2) + ' ';
        canvas.DrawText(48 * place + 294, kNumbersY, text, Colour::Blue);
    }
}

void DateSelectorView::OpenSubView()
{
    if (IsCovered())
        return;
    // The selector's own commands are switched off before the sub-view opens. The entry kind skips
    // the Go items, which it never bound.
    SetMenuItemEnabled(Descriptor().help, false);
    if (!IsEntryKind()) {
        for (int step = 0; step < kGoSteps; ++step)
            SetMenuItemEnabled(GoBackCommand(step), false);
        for (int step = 0; step < kGoSteps; ++step)
            SetMenuItemEnabled(GoForwardCommand(step), false);
    }
    Open(SubViewOf(Descriptor().code));
}
