#pragma once

#include "windowing/ViewWindow.h"

#include <string>
#include <vector>

// The grid of the numbers 1 to 44, seven rows down each of seven columns.
// Painting and clicking share it.
struct EntryGrid {
    static constexpr int kColumns = 7;
    static constexpr int kRows = 7;
    struct Cell {
        int column = 0; // 0..6
        int row = 0;    // 0..6
    };
    struct Rect {
        int left, top, right, bottom;
    };

    static constexpr Cell CellOf(int number) { return {(number - 1) / kRows, (number - 1) % kRows}; }
    static constexpr Rect CellFrame(Cell cell)
    {
        return {41 * cell.column + 41, 39 * cell.row + 141, 41 * cell.column + 78, 39 * cell.row + 176};
    }
    // The red mark around a chosen number, inside its cell frame.
    static constexpr Rect ChosenFrame(Cell cell)
    {
        return {41 * cell.column + 47, 39 * cell.row + 146, 41 * cell.column + 73, 39 * cell.row + 172};
    }
    // Only a press inside this rectangle toggles a number.
    static constexpr bool AcceptsClick(int x, int y) { return x >= 43 && x <= 322 && y >= 143 && y <= 410; }
    // The number at a click position, or 0 where no number stands (the five blank
    // cells below 44, or outside the grid). The divisions truncate toward zero.
    static int NumberAt(int x, int y);
    // Where a click chooses the number: the middle of its cell.
    static constexpr int CentreX(int number) { return 41 * CellOf(number).column + 59; }
    static constexpr int CentreY(int number) { return 39 * CellOf(number).row + 158; }
};

// Entering the numbers of the next draw, or correcting a recorded one, with the
// mouse on a grid of the numbers 1 to 44. The view edits EntrySet, keeps it sorted
// with empty places first, shows at every change whether it is complete, and
// "Save New Data and Exit" stores a complete set with StoreDraw, saves the history
// and returns to the date selector.
class DataEntryView final : public ViewWindow {
public:
    // Opens on the draw chosen in its selector: RecentDraws row EntrySlot, dated SelectedDraw.
    DataEntryView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    // What opening the view sets: EntrySet loaded from row EntrySlot.
    static void LoadEntry(SharedState& state, RandomSource& random);

    void Paint(Canvas& canvas) const override;
    void LeftButtonDown(int x, int y) override;
    // A typed number toggles as a click on its cell does.
    void TypeNumber(int number) override;
    bool TakesTypedNumbers() const override { return true; }
    // Backspace takes back the number chosen last, Enter presses the save button.
    KeyOutcome KeyDown(ViewKey key) override;
    // Numbers chosen that differ from the draw's stored ones.
    std::string UnsavedWork() const override;

private:
    void DrawStaticLayout(Canvas& canvas) const;
    // Toggles the number at a click on the grid in EntrySet, then redraws the entry state.
    void Toggle(int x, int y);
    void DrawEntryState(Canvas& canvas) const;
    void Save();

    std::string m_dateText;         // the edited draw's date
    std::vector<int> m_chosenOrder; // the numbers chosen here, in the order they were chosen
};
