/*
 * Keeps a working set of six numbers in the shared EntrySet, edited by toggling cells of the grid
 * and written to the history only on saving. Mouse clicks, typed numbers and Backspace all end in
 * the same toggle, which sorts the set and redraws the parts that depend on it. LoadEntry has to
 * fill EntrySet from row EntrySlot before the view paints or edits it. The save button forwards to
 * the save command, which checks the set again, plans the change, commits it and leaves the view.
 */
#include "views/DataEntryView.h"

#include "history/DrawCalendar.h"
#include "windowing/NumberText.h"
#include "windowing/WindowSystem.h"

#include <algorithm>
#include <cassert>

namespace {

// "  5 ", " 17 ", and "  0 " for an empty place.
std::string PlaceText(int number)
{
    // The width stays at four characters for one and two digits alike, so a redrawn place covers
    // its former text.
    return ' ' + RightAlignedText(number, 2) + ' ';
}

// Looks for empty places only; that the numbers differ is ensured by Toggle and tested again in
// Save through IsValidDraw.
bool IsComplete(const DrawNumbers& places)
{
    return std::find(places.begin(), places.end(), 0) == places.end();
}

} // namespace

// The inverse of CellOf. For x = 100, y = 200 the quotients 1.51 and 1.54 give column 1, row 1,
// hence 7 * 1 + 1 + 1 = 9. Truncation also puts points just left of or above the grid into column
// or row 0, so callers test AcceptsClick first.
int EntryGrid::NumberAt(int x, int y)
{
    const int column = static_cast<int>((x - 38) / 41.0);
    const int row = static_cast<int>((y - 140) / 39.0);
    if (column < 0 || column >= kColumns || row < 0 || row >= kRows)
        return 0;
    const int number = kRows * column + row + 1;
    return number <= kHighestNumber ? number : 0;
}

DataEntryView::DataEntryView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
    : ViewWindow(application, owner, kind)
    , m_dateText(DrawDateText(State().SelectedDraw))
{
    // An incomplete set makes the button do nothing, without a message; the line under the places
    // already shows the state.
    SetEntry(ButtonId::SaveEntry, [this] {
        if (IsComplete(State().EntrySet))
            SendCommand(CommandId::CM_ENTRY_SAVE);
    });
    SetEntry(CommandId::CM_ENTRY_SAVE, [this] { Save(); });
}

void DataEntryView::LoadEntry(SharedState& state, RandomSource&)
{
    assert(state.EntrySlot >= 1 && state.EntrySlot <= DrawHistory::kNextDrawRow && "a RecentDraws row 1..209");
    // Edits go to EntrySet alone, so the stored row stays as it was and UnsavedWork can compare
    // the two.
    state.EntrySet = state.history.RecentDraws()[static_cast<std::size_t>(state.EntrySlot)];
}

void DataEntryView::Paint(Canvas& canvas) const
{
    DrawStaticLayout(canvas);
    DrawEntryState(canvas);
}

void DataEntryView::LeftButtonDown(int x, int y)
{
    if (EntryGrid::AcceptsClick(x, y))
        Toggle(x, y);
}

void DataEntryView::TypeNumber(int number)
{
    // Numbers outside 1..44 change nothing: 0 maps to y = 119, above the accepted rectangle, and
    // 45 to a blank cell, for which NumberAt returns 0.
    LeftButtonDown(EntryGrid::CentreX(number), EntryGrid::CentreY(number));
}

KeyOutcome DataEntryView::KeyDown(ViewKey key)
{
    switch (key) {
    case ViewKey::Enter: PressButton(ButtonId::SaveEntry); return KeyOutcome::Taken;
    case ViewKey::Backspace: {
        // A draw loaded for correction has no order of choosing: its last place goes first.
        const DrawNumbers& places = State().EntrySet;
        // The set is sorted ascending, so its last place holds the highest number, or 0 when the
        // whole set is empty.
        const int last = !m_chosenOrder.empty() ? m_chosenOrder.back() : places.back();
        if (last != 0)
            TypeNumber(last);
        return KeyOutcome::Taken;
    }
    default: return KeyOutcome::Ignored;
    }
}

void DataEntryView::DrawStaticLayout(Canvas& canvas) const
{
    canvas.DrawFrame(1, 1, 636, 438, 3, Colour::Red);
    canvas.DrawBox(355, 244, 630, 332, 5, Colour::Red);
    canvas.DrawText(373, 260, "Use  Left Mouse Button  to  Select  or", Colour::Navy);
    canvas.DrawText(373, 280, "Deselect  Numbers.    Unwanted  Old", Colour::Navy);
    canvas.DrawText(373, 300, "Numbers Should be First Deselected.", Colour::Navy);
    canvas.DrawText(41, 7, "Enter New Data for:", Colour::Navy);
    canvas.DrawText(80, 33, m_dateText, Colour::Yellow);
    for (int place = 1; place <= 6; ++place)
        canvas.DrawBox(48 * place - 4, 67, 48 * place + 34, 103, 3, Colour::Red);
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const EntryGrid::Cell cell = EntryGrid::CellOf(number);
        const EntryGrid::Rect frame = EntryGrid::CellFrame(cell);
        canvas.DrawFrame(frame.left, frame.top, frame.right, frame.bottom, 3, Colour::Navy);
        canvas.DrawText(41 * cell.column + 52, 39 * cell.row + 151, RightAlignedText(number, 2), Colour::Navy);
    }
}

// One click either removes the number or adds it, never both. With {0, 0, 5, 12, 30, 41}, a click
// on 17 fills the first empty place and sorting gives {0, 5, 12, 17, 30, 41}; a second click on 17
// restores the former set.
void DataEntryView::Toggle(int x, int y)
{
    SharedState& state = State();
    const int number = EntryGrid::NumberAt(x, y);
    bool removed = false;
    if (number != 0) {
        DrawNumbers& places = state.EntrySet;
        for (auto& place : places) {
            if (place == number) {
                place = 0;
                removed = true;
            }
        }
        if (!removed) {
            // With six numbers already chosen no place is 0, so a seventh is ignored and
            // m_chosenOrder stays unchanged.
            for (auto& place : places) {
                if (place == 0) {
                    place = static_cast<std::uint8_t>(number);
                    m_chosenOrder.push_back(number);
                    break;
                }
            }
        } else {
            // Does nothing for a number that came with the loaded draw, as only numbers added here
            // are in the list.
            std::erase(m_chosenOrder, number);
        }
        // The empty places move to the front.
        std::sort(places.begin(), places.end());
    }
    DrawNow([this, number, removed](Canvas& canvas) {
        // DrawEntryState paints marks for chosen numbers only, so the mark of a removed one must
        // be painted over here, with the same frame and thickness.
        if (removed) {
            const EntryGrid::Rect mark = EntryGrid::ChosenFrame(EntryGrid::CellOf(number));
            canvas.DrawFrame(mark.left, mark.top, mark.right, mark.bottom, 4, Colour::LightGrey);
        }
        DrawEntryState(canvas);
    });
}

void DataEntryView::DrawEntryState(Canvas& canvas) const
{
    const SharedState& state = State();
    const bool complete = IsComplete(state.EntrySet);
    // All six places are redrawn, since sorting can shift numbers that were not clicked.
    for (int place = 1; place <= 6; ++place) {
        const int number = state.EntrySet[static_cast<std::size_t>(place - 1)];
        canvas.DrawText(48 * place + 3, 77, PlaceText(number), Colour::Blue);
        // An empty place has no grid cell to mark: CellOf(0) would give row -1.
        if (number == 0)
            continue;
        const EntryGrid::Rect mark = EntryGrid::ChosenFrame(EntryGrid::CellOf(number));
        canvas.DrawFrame(mark.left, mark.top, mark.right, mark.bottom, 4, Colour::Red);
    }
    if (complete)
        canvas.DrawText(62, 114, "    Data is VALID and CAN be Saved   ", Colour::Blue);
    else
        canvas.DrawText(65, 114, "Data is INVALID and CAN'T be Saved", Colour::Red);
}

void DataEntryView::Save()
{
    SharedState& state = State();
    // Only a complete set of six distinct numbers is ever stored, however the
    // command arrives.
    if (!IsValidDraw(state.EntrySet))
        return;
    const int slot = state.EntrySlot;
    // The plan holds either a change to commit or the problem to show; on a problem the view stays
    // open with the chosen numbers kept.
    const PlannedChange planned = Changes().PlanEntry(slot, state.EntrySet);
    if (!planned.change) {
        ShowMessage(MessageKind::Warning, "The draw was not stored", planned.problem);
        return;
    }
    // The draw runs in memory whether or not it reaches the disk; the application tells
    // the user of a failed save.
    static_cast<void>(Commit(*planned.change, "The draw was not saved to disk"));
    // A new draw is now the newest recorded one: the selector shows it, at row 208.
    if (slot == DrawHistory::kNextDrawRow)
        state.EntrySlot = DrawHistory::kRecentRows;
    // Reached after a failed disk save too. EntrySlot is moved beforehand, because UnsavedWork
    // compares EntrySet with the row it names.
    Execute(NumberOf(ButtonId::LeaveSubView));
}

// An empty result means there is nothing to lose, which includes a set with no number chosen.
// Places are compared in order, so removing a number and choosing it again leaves no difference
// from a row stored in ascending order.
std::string DataEntryView::UnsavedWork() const
{
    const SharedState& state = State();
    const DrawNumbers& stored = state.history.RecentDraws()[static_cast<std::size_t>(state.EntrySlot)];
    const bool chosen =
        std::any_of(state.EntrySet.begin(), state.EntrySet.end(), [](auto number) { return number != 0; });
    if (!chosen || state.EntrySet == stored)
        return {};
    std::string numbers;
    // Empty places are left out, so {0, 0, 0, 5, 17, 30} reads "5 17 30".
    for (const auto number : state.EntrySet)
        if (number != 0)
            numbers += (numbers.empty() ? "" : " ") + std::to_string(number);
    return "the numbers chosen in the data entry for " + DrawDateText(state.SelectedDraw) + " (" + numbers + ")";
}
