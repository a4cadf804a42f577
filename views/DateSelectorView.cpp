#include "views/DateSelectorView.h"

#include "views/DataEntryView.h"
#include "views/FrequencyChartView.h"
#include "views/TrendGraphView.h"
#include "history/DrawCalendar.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/CommandNumbers.h"
#include "windowing/NumberText.h"
#include "windowing/ViewCodes.h"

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

const char* MenuOf(int viewCode)
{
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector: return "menu5";
    case ViewCode::EntrySelector: return "menu7";
    default: return "menu8";
    }
}

const char* OpenButtonText(int viewCode)
{
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector: return "View Chart";
    case ViewCode::EntrySelector: return "Enter/Change Data";
    default: return "View Graph";
    }
}

const char* HintOf(int viewCode, int& x)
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
constexpr DayCellFrame DayCellFrameOf(int row, int column)
{
    return {40 * column - 15, 36 * row + 55, 40 * column + 14, 36 * row + 80};
}

} // namespace

const char* DateSelectorView::CaptionOf(int viewCode)
{
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector: return "Frequency Chart - Select Date";
    case ViewCode::EntrySelector: return "Enter New or Change Old Data - Select Date";
    default: return "Archives - Trend Graph Select Date";
    }
}

DateSelectorView::DateSelectorView(AnalyzerApplication& application, ViewWindow* owner, int viewCode)
    : ViewWindow(application, owner, CaptionOf(viewCode), MenuOf(viewCode))
    , m_viewCode(viewCode)
{
    SharedState& state = State();
    state.ViewState = static_cast<std::int16_t>(viewCode);

    const bool entryKind = viewCode == ViewCode::EntrySelector;
    AddButton({kButtonOpenSubView, OpenButtonText(viewCode), 318, 310, 310, 60});
    AddButton({kButtonExitView, "Exit", 318, 370, 310, 60});
    AddButton({kButtonOneDrawBack, "1 Draw Back", 10, 310, 150, 40});
    AddButton({kButtonEightDrawsBack, "8 Draws Back", 10, 350, 150, 40});
    if (!entryKind)
        AddButton({kButtonFirstDraw, "First Entered Draw", 10, 390, 150, 40});
    AddButton({kButtonOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40});
    AddButton({kButtonEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40});
    if (entryKind)
        AddButton({kButtonLastDraw, "Last Entered Draw", 10, 390, 300, 40});
    else
        AddButton({kButtonLastDraw, "Last Entered Draw", 160, 390, 150, 40});

    const int total = state.history.TotalDraws();
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector:
        state.SelectedDraw = static_cast<std::int16_t>(total - 1);
        break;
    case ViewCode::TrendGraphSelector:
        state.SelectedDraw = 0;
        break;
    default:
        state.EntrySlot = 208;
        state.SelectedDraw = static_cast<std::int16_t>(total - 1);
        break;
    }

    SetEntry(kButtonOpenSubView, [this] { OpenSubView(); });
    for (int control = kButtonOneDrawBack; control <= kButtonLastDraw; ++control) {
        if (control != kButtonFirstDraw || !entryKind)
            SetEntry(control, [this, control] { Navigate(control); });
    }
    if (!entryKind) {
        for (int command = kCommandGoBackFirst; command <= kCommandGoBackLast; ++command)
            SetEntry(command, [this, command] { Navigate(command); });
        for (int command = kCommandGoForwardFirst; command <= kCommandGoForwardLast; ++command)
            SetEntry(command, [this, command] { Navigate(command); });
    }
}

void DateSelectorView::Paint(Canvas& canvas) const
{
    DrawStaticPanel(canvas);
    DrawCalendarPanel(canvas);
}

void DateSelectorView::Navigate(int control)
{
    if (State().ViewState > ViewCode::LastTopView)
        return;
    if (m_viewCode == ViewCode::EntrySelector)
        MoveInRecentRows(control);
    else
        MoveInArchive(control);
    // The panel is redrawn also when the choice stayed at an end.
    DrawNow([this](Canvas& canvas) { DrawCalendarPanel(canvas); });
}

void DateSelectorView::MoveInArchive(int control)
{
    SharedState& state = State();
    const int last = state.history.TotalDraws() - 1;
    int chosen = state.SelectedDraw;
    if (control >= kCommandGoBackFirst && control <= kCommandGoBackLast) {
        const int step = kMenuSteps[static_cast<std::size_t>(control - kCommandGoBackFirst)];
        chosen = chosen >= step ? chosen - step : 0;
    } else if (control >= kCommandGoForwardFirst && control <= kCommandGoForwardLast) {
        const int step = kMenuSteps[static_cast<std::size_t>(control - kCommandGoForwardFirst)];
        chosen = chosen < last + 1 - step ? chosen + step : last;
    } else {
        switch (control) {
        case kButtonOneDrawBack: chosen = chosen > 0 ? chosen - 1 : chosen; break;
        case kButtonOneDrawAhead: chosen = chosen < last ? chosen + 1 : chosen; break;
        case kButtonEightDrawsBack: chosen = chosen > 7 ? chosen - 8 : 0; break;
        case kButtonEightDrawsAhead: chosen = chosen < last + 1 - 8 ? chosen + 8 : last; break;
        case kButtonFirstDraw: chosen = 0; break;
        case kButtonLastDraw: chosen = last; break;
        default: break;
        }
    }
    state.SelectedDraw = static_cast<std::int16_t>(chosen);
}

// SelectedDraw follows EntrySlot: TotalDraws - 209 + EntrySlot.
void DateSelectorView::MoveInRecentRows(int control)
{
    SharedState& state = State();
    int slot = state.EntrySlot;
    switch (control) {
    case kButtonOneDrawBack: slot = slot > 1 ? slot - 1 : slot; break;
    case kButtonOneDrawAhead: slot = slot < DrawHistory::kNextDrawRow ? slot + 1 : slot; break;
    case kButtonEightDrawsBack: slot = slot > 8 ? slot - 8 : 1; break;
    case kButtonEightDrawsAhead: slot = slot < 202 ? slot + 8 : DrawHistory::kNextDrawRow; break;
    case kButtonLastDraw: slot = DrawHistory::kRingSlots; break;
    default: break;
    }
    state.EntrySlot = static_cast<std::int16_t>(slot);
    state.SelectedDraw = static_cast<std::int16_t>(state.history.TotalDraws() - DrawHistory::kNextDrawRow + slot);
}

void DateSelectorView::DrawStaticPanel(Canvas& canvas) const
{
    canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Red);
    canvas.DrawFrame(5, 5, 313, 434, 3, Colour::Magenta);
    canvas.DrawFrame(313, 5, 632, 434, 3, Colour::Magenta);
    canvas.DrawText(340, 60, "Velmora 'Lotto 6/44' Numbers Drawn on:", Colour::Navy);
    int hintX = 0;
    const char* hint = HintOf(m_viewCode, hintX);
    canvas.DrawText(hintX, 276, hint, Colour::Navy);

    // A title row, a row of weekday heads and six week rows of 36 pixels over seven
    // day columns of 40 pixels.
    for (int y = 14; y <= 302; y += 36)
        canvas.DrawLine(21, y, 300, y, LineStyle::Solid, 2, Colour::Blue);
    canvas.DrawLine(20, 14, 20, 301, LineStyle::Solid, 2, Colour::Blue);
    canvas.DrawLine(300, 14, 300, 301, LineStyle::Solid, 2, Colour::Blue);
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
    const std::string chosenDay = RightAlignedText(date.day, 2);
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 7; ++column) {
            const std::string& cell = grid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
            const DayCellFrame frame = DayCellFrameOf(row, column);
            canvas.DrawFrame(frame.left, frame.top, frame.right, frame.bottom, 3,
                             cell == chosenDay ? Colour::Red : Colour::LightGrey);
            const std::string text = cell == "  " ? std::string(5, ' ') : ' ' + cell + ' ';
            canvas.DrawText(40 * column - 12, 36 * row + 60, text, Colour::Black);
        }
    }

    const DrawNumbers& numbers = m_viewCode == ViewCode::EntrySelector
        ? state.history.RecentDraws()[static_cast<std::size_t>(state.EntrySlot)]
        : state.history.ArchiveDraw(chosen);
    for (int place = 1; place <= 6; ++place) {
        const std::string text = ' ' + RightAlignedText(numbers[static_cast<std::size_t>(place - 1)], 2) + ' ';
        canvas.DrawText(48 * place + 294, kNumbersY, text, Colour::Blue);
    }
}

void DateSelectorView::OpenSubView()
{
    if (State().ViewState > ViewCode::LastTopView)
        return;
    AnalyzerApplication& application = Application();
    auto greyNavigationMenus = [this] {
        for (int command = kCommandGoBackFirst; command <= kCommandGoBackLast; ++command)
            SetMenuItemEnabled(command, false);
        for (int command = kCommandGoForwardFirst; command <= kCommandGoForwardLast; ++command)
            SetMenuItemEnabled(command, false);
    };
    switch (m_viewCode) {
    case ViewCode::FrequencyChartSelector:
        SetMenuItemEnabled(kCommandHelpFrequencySelector, false);
        greyNavigationMenus();
        application.Open(std::make_unique<FrequencyChartView>(application, this, DrawCountLabel(State().SelectedDraw)));
        break;
    case ViewCode::EntrySelector:
        SetMenuItemEnabled(kCommandHelpEntrySelector, false);
        application.Open(std::make_unique<DataEntryView>(application, this, DrawDateText(State().SelectedDraw)));
        break;
    default:
        SetMenuItemEnabled(kCommandHelpTrendSelector, false);
        greyNavigationMenus();
        application.Open(std::make_unique<TrendGraphView>(application, this, DrawDateText(State().SelectedDraw)));
        break;
    }
}
