/*
 * Drives the data entry through a whole application on a fake window system and checks the state,
 * the recorded drawing and what reaches the history store. Button presses move from the main
 * window to the draw selector and on to the entry grid, where clicks change EntrySet, the six
 * numbers being edited. Saving moves that set into the history and then to the store. Drawing done
 * by clicks lands in windows.direct, while whole paints land in windows.paint, so a test clears
 * direct before the click it looks at.
 */
#include "DateViewFixtures.h"
#include "history/HistoryStore.h"
#include "views/DataEntryView.h"
#include "windowing/CommandNumbers.h"
#include "windowing/ViewCodes.h"

#include <gtest/gtest.h>

namespace {

using namespace DateViewFixtures;

// The centre of number n's cell.
int CentreX(int number)
{
    // Numbers run down columns of seven, so the integer quotient is the column: 44 gives 43 / 7 =
    // 6 and x = 41 * 6 + 59 = 305.
    return 41 * ((number - 1) / 7) + 59;
}
int CentreY(int number)
{
    // The remainder is the row: 44 gives 43 % 7 = 1 and y = 39 + 158 = 197.
    return 39 * ((number - 1) % 7) + 158;
}

// Each click toggles its number, so the order matters: with six numbers set, one must be taken out
// before another is accepted.
void Pick(TestApplication& test, std::initializer_list<int> numbers)
{
    for (int number : numbers)
        test.application->LeftButtonDown(CentreX(number), CentreY(number));
}

// Opens the data entry on the next draw (slot 209).
void OpenOnNextDraw(TestApplication& test)
{
    // EnterData starts the selector on slot 208, the newest recorded draw; one step ahead is slot
    // 209, which has no draw yet.
    Press(test, {ButtonId::EnterData, ButtonId::OneDrawAhead, ButtonId::OpenSubView});
    ASSERT_EQ(test.application->ViewState(), ViewCode::DataEntry);
}

// Stands in for the history file: it notes what each Save was given and, once failure holds a
// text, reports that text as a failed save.
struct RecordingStore final : HistoryStore {
    HistorySaving Save(const DrawHistory& history, std::string_view /*change*/,
                       std::span<const DrawNumbers> /*onto*/) override
    {
        // Noted before the outcome is chosen, so a failed save is counted too and an empty
        // savedTotals shows that the store was not asked.
        savedTotals.push_back(history.TotalDraws());
        savedNewest.push_back(history.ArchiveDraw(history.TotalDraws() - 1));
        return failure.empty() ? HistorySaving{} : HistorySaving{SaveOutcome::Failed, failure};
    }
    std::vector<HistoryVersion> Versions() const override { return {}; }
    HistorySaving Restore(const HistoryVersion& /*version*/, std::string_view /*change*/,
                          std::span<const DrawNumbers> /*onto*/) override
    {
        return {};
    }
    std::vector<int> savedTotals;
    std::vector<DrawNumbers> savedNewest;
    std::string failure;
};

TEST(EntryGrid, ClickPositionsMapToNumbersDownTheColumns)
{
    // The number is compared for accepted clicks only; in the rejected rows it plays no part.
    struct Case {
        const char* name;
        int x, y;
        bool accepted;
        int number;
    };
    // The accepted rectangle includes its edges, x 43 to 322 and y 143 to 410. Seven columns of
    // seven make 49 cells for 44 numbers, so the last five cells yield 0.
    const Case cases[] = {
        {"first cell", 60, 160, true, 1},
        {"column 1, row 1", 100, 200, true, 9},
        {"top-left corner of the rectangle", 43, 143, true, 1},
        {"bottom-right corner: column 6 row 6, blank", 322, 410, true, 0},
        {"left of the rectangle", 42, 200, false, 2},
        {"right of the rectangle", 323, 200, false, 0},
        {"43 in the last column", 300, 160, true, 43},
        {"44 in the last column", 300, 200, true, 44},
        {"blank cell below 44", 300, 240, true, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EntryGrid::AcceptsClick(c.x, c.y), c.accepted) << c.name;
        if (c.accepted) {
            EXPECT_EQ(EntryGrid::NumberAt(c.x, c.y), c.number) << c.name;
        }
    }
    for (int number = 1; number <= 44; ++number)
        EXPECT_EQ(EntryGrid::NumberAt(CentreX(number), CentreY(number)), number);
}

TEST(DataEntry, OpensEmptyOnTheNextDraw)
{
    TestApplication test;
    OpenOnNextDraw(test);
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_TRUE(paint.HasText(80, 33, "Saturday April  5, 1997", Colour::Yellow));
    // An empty place is a 0 in EntrySet and is still painted, at x = 51 for the first place up to
    // 291 for the sixth.
    for (int place = 1; place <= 6; ++place)
        EXPECT_TRUE(paint.HasText(48 * place + 3, 77, "  0 ", Colour::Blue)) << place;
    // A red frame of width 4 marks a chosen number, so an empty set must paint none.
    for (const auto& frame : paint.CallsOf(CanvasCall::Kind::Frame))
        EXPECT_FALSE(frame.colour == Colour::Red && frame.width == 4) << Describe(frame);
    EXPECT_TRUE(paint.HasText(65, 114, "Data is INVALID and CAN'T be Saved", Colour::Red));
}

TEST(DataEntry, OpensOnARecordedDrawWithItsNumbersMarked)
{
    TestApplication test;
    Press(test, {ButtonId::EnterData, ButtonId::OpenSubView});
    const RecordingCanvas& paint = test.windows.paint;
    // Draw 216: 15 18 20 41 43 44.
    EXPECT_TRUE(paint.HasText(51, 77, " 15 ", Colour::Blue));
    EXPECT_TRUE(paint.HasText(291, 77, " 44 ", Colour::Blue));
    // 44 stands in column 6, row 1.
    EXPECT_TRUE(std::any_of(paint.Calls().begin(), paint.Calls().end(), [](const CanvasCall& call) {
        return Describe(call) == "frame (293,185)-(319,211) width 4 red";
    }));
    EXPECT_TRUE(paint.HasText(62, 114, "    Data is VALID and CAN be Saved   ", Colour::Blue));
}

TEST(DataEntry, ClicksOutsideTheRectangleDoNothingAtAll)
{
    TestApplication test;
    OpenOnNextDraw(test);
    // The four points lie one pixel beyond the left, right, top and bottom edges.
    for (auto [x, y] : {std::pair{42, 200}, std::pair{323, 200}, std::pair{200, 142}, std::pair{200, 411}}) {
        test.windows.direct.Clear();
        test.application->LeftButtonDown(x, y);
        EXPECT_TRUE(test.windows.direct.Calls().empty()) << x << "," << y;
        EXPECT_EQ(test.State().EntrySet, DrawNumbers{}) << x << "," << y;
    }
    // On the blank cells the entry state is redrawn, unchanged.
    test.windows.direct.Clear();
    test.application->LeftButtonDown(322, 410);
    EXPECT_EQ(test.State().EntrySet, DrawNumbers{});
    EXPECT_TRUE(test.windows.direct.HasText(65, 114, "Data is INVALID and CAN'T be Saved", Colour::Red));
}

TEST(DataEntry, TogglingRemovesInsertsAndSorts)
{
    TestApplication test;
    OpenOnNextDraw(test);
    // Set directly, without any drawing, so the calls recorded below come from the click alone.
    test.State().EntrySet = Draw(3, 12, 17, 25, 31, 40);
    test.windows.direct.Clear();
    Pick(test, {12});
    // Removing 12 leaves a 0 that sorts to the front, moving 3 to the second place at x = 99.
    // Adding 44 later uses up that 0.
    EXPECT_EQ(test.State().EntrySet, Draw(0, 3, 17, 25, 31, 40));
    const RecordingCanvas& direct = test.windows.direct;
    // 12 stands in column 1, row 4: its red mark is wiped first.
    EXPECT_EQ(Describe(direct.Calls().front()), "frame (88,302)-(114,328) width 4 light grey");
    EXPECT_TRUE(direct.HasText(51, 77, "  0 ", Colour::Blue));
    EXPECT_TRUE(direct.HasText(99, 77, "  3 ", Colour::Blue));
    EXPECT_TRUE(direct.HasText(65, 114, "Data is INVALID and CAN'T be Saved", Colour::Red));

    test.windows.direct.Clear();
    Pick(test, {44});
    EXPECT_EQ(test.State().EntrySet, Draw(3, 17, 25, 31, 40, 44));
    EXPECT_TRUE(direct.HasText(62, 114, "    Data is VALID and CAN be Saved   ", Colour::Blue));

    // A seventh number is ignored.
    Pick(test, {1});
    EXPECT_EQ(test.State().EntrySet, Draw(3, 17, 25, 31, 40, 44));
    // Twice on the same number returns to the first state.
    Pick(test, {25, 25});
    EXPECT_EQ(test.State().EntrySet, Draw(3, 17, 25, 31, 40, 44));
}

TEST(DataEntry, SaveIsRefusedWhileASetIsIncomplete)
{
    TestApplication test;
    RecordingStore store;
    test.application->SetHistoryStore(&store);
    OpenOnNextDraw(test);
    // Five numbers leave one 0 in the set, which makes it incomplete.
    Pick(test, {3, 12, 17, 25, 31});
    Press(test, {ButtonId::SaveEntry});
    EXPECT_EQ(test.application->ViewState(), ViewCode::DataEntry);
    EXPECT_EQ(test.State().history.TotalDraws(), 217);
    // Nor does the command itself store an incomplete set.
    test.application->SendCommand(CommandId::CM_ENTRY_SAVE);
    EXPECT_EQ(test.State().history.TotalDraws(), 217);
    EXPECT_TRUE(store.savedTotals.empty());
}

TEST(DataEntry, SavingANewDrawAppendsItAndShowsItInTheSelector)
{
    TestApplication test;
    RecordingStore store;
    test.application->SetHistoryStore(&store);
    OpenOnNextDraw(test);
    // Picked out of order on purpose: the stored draw must come out sorted.
    Pick(test, {40, 3, 31, 12, 25, 17});
    Press(test, {ButtonId::SaveEntry});
    const SharedState& state = test.State();
    EXPECT_EQ(test.application->ViewState(), ViewCode::EntrySelector);
    EXPECT_EQ(state.history.TotalDraws(), 218);
    // The new draw takes row 208 and the older ones move down a row, so the slot goes from 209
    // back to 208 and SelectedDraw is 218 - 209 + 208 = 217.
    EXPECT_EQ(state.history.RecentDraws()[208], Draw(3, 12, 17, 25, 31, 40));
    EXPECT_EQ(state.history.RecentDraws()[209], DrawNumbers{});
    EXPECT_EQ(state.history.ArchiveDraw(217), Draw(3, 12, 17, 25, 31, 40));
    EXPECT_EQ(state.EntrySlot, 208);
    EXPECT_EQ(state.SelectedDraw, state.history.TotalDraws() - 209 + state.EntrySlot);
    EXPECT_TRUE(test.windows.paint.HasText(390, 168, " 12 ", Colour::Blue));
    EXPECT_EQ(store.savedTotals, std::vector<int>{218});
    EXPECT_TRUE(test.windows.messages.empty());
    // The next draw row starts empty again.
    Press(test, {ButtonId::OneDrawAhead, ButtonId::OpenSubView});
    EXPECT_EQ(test.State().EntrySet, DrawNumbers{});
}

TEST(DataEntry, CorrectingAnOldDrawChangesEveryForm)
{
    TestApplication test;
    RecordingStore store;
    test.application->SetHistoryStore(&store);
    Press(test, {ButtonId::EnterData});
    // The selector's buttons are bypassed, so both fields must be set to agree: slot 100 of 217
    // draws is archive draw 108.
    test.State().EntrySlot = 100;
    test.State().SelectedDraw = 217 - 209 + 100;
    Press(test, {ButtonId::OpenSubView});
    // A copy, because the clicks below change EntrySet while the loop runs over the old numbers.
    const DrawNumbers old = test.State().EntrySet;
    for (auto number : old)
        Pick(test, {number});
    Pick(test, {1, 2, 3, 4, 5, 6});
    Press(test, {ButtonId::SaveEntry});
    const DrawHistory& history = test.State().history;
    EXPECT_EQ(history.TotalDraws(), 217);
    EXPECT_EQ(history.ArchiveDraw(108), Draw(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(history.RecentDraws()[100], Draw(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(test.State().EntrySlot, 100);
    EXPECT_EQ(test.State().SelectedDraw, 108);
    EXPECT_EQ(store.savedTotals.size(), 1u);
}

TEST(DataEntry, ExitWithoutSavingKeepsTheHistory)
{
    TestApplication test;
    Press(test, {ButtonId::EnterData, ButtonId::OpenSubView});
    // Takes 15 out and puts 1 in, which leaves a complete set that could be saved; leaving must
    // still drop it.
    Pick(test, {15, 1});
    Press(test, {ButtonId::LeaveSubView});
    EXPECT_EQ(test.application->ViewState(), ViewCode::EntrySelector);
    EXPECT_EQ(test.State().history.RecentDraws()[208], Draw(15, 18, 20, 41, 43, 44));
    Press(test, {ButtonId::OpenSubView});
    EXPECT_EQ(test.State().EntrySet, Draw(15, 18, 20, 41, 43, 44));
}

TEST(DataEntry, AFailedSaveIsReportedAndTheDrawStaysInMemory)
{
    TestApplication test;
    RecordingStore store;
    store.failure = "The history file /x/draws.txt cannot be written: Permission denied.";
    test.application->SetHistoryStore(&store);
    OpenOnNextDraw(test);
    Pick(test, {3, 12, 17, 25, 31, 40});
    Press(test, {ButtonId::SaveEntry});
    // The draw counts in memory although the store reported a failure.
    EXPECT_EQ(test.State().history.TotalDraws(), 218);
    ASSERT_EQ(test.windows.messages.size(), 1u);
    EXPECT_NE(test.windows.messages[0].find("Permission denied"), std::string::npos) << test.windows.messages[0];
    EXPECT_NE(test.windows.messages[0].find("keeps the draw"), std::string::npos) << test.windows.messages[0];
}

TEST(DataEntry, ANewDrawBeyondTheLargestHistoryIsRefusedWithAMessage)
{
    // The history is already full, yet the next draw can still be opened and filled in; the
    // refusal comes at the save, before the store is called.
    TestApplication test(DrawHistory::FromArchive(PlainDraws(DrawHistory::kMaxTotalDraws)));
    RecordingStore store;
    test.application->SetHistoryStore(&store);
    OpenOnNextDraw(test);
    Pick(test, {3, 12, 17, 25, 31, 40});
    Press(test, {ButtonId::SaveEntry});
    EXPECT_EQ(test.State().history.TotalDraws(), DrawHistory::kMaxTotalDraws);
    EXPECT_EQ(test.application->ViewState(), ViewCode::DataEntry);
    EXPECT_TRUE(store.savedTotals.empty());
    ASSERT_EQ(test.windows.messages.size(), 1u);
    EXPECT_NE(test.windows.messages[0].find("9359 draws"), std::string::npos) << test.windows.messages[0];
    // Correcting a recorded draw still works.
    Press(test, {ButtonId::LeaveSubView, ButtonId::LastDraw, ButtonId::OpenSubView});
    // 6 goes first to make room, as 7 would otherwise be ignored as a seventh number. Replacing a
    // draw leaves the total unchanged, so the limit does not apply.
    Pick(test, {6, 7});
    Press(test, {ButtonId::SaveEntry});
    EXPECT_EQ(test.State().history.ArchiveDraw(DrawHistory::kMaxTotalDraws - 1), Draw(1, 2, 3, 4, 5, 7));
}

} // namespace
