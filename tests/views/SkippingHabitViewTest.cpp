/*
 * Checks the table of skips, where a cell counts how often the tested number stayed away for that
 * many draws in a row. Opening the view paints everything on the `paint` canvas, but a change of
 * period or number redraws just the title and the table on the `direct` canvas, with no
 * invalidation. Tests therefore clear `direct` before the action they look at, and the last one
 * compares both ways of drawing call by call.
 */
#include "support/ChartFixtures.h"
#include "support/FakeWindowSystem.h"
#include "views/SkippingHabitView.h"
#include "windowing/CommandNumbers.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;

constexpr int kTested = kSkipTested;

TEST(SkippingHabitView, StaticPartFollowsTheLayout)
{
    TestApplication test;
    test.application->PressButton(ButtonId::SkippingHabit);
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_EQ(Describe(paint.Calls().front()), "frame (1,1)-(636,438) width 3 red");
    // The column labels give the units digit of a skip and stand 40 pixels apart, so 9 is at 156 +
    // 360 = 516. The row labels give the tens and stand 30 pixels apart.
    EXPECT_TRUE(paint.HasText(156, 40, "0", Colour::Black));
    EXPECT_TRUE(paint.HasText(516, 40, "9", Colour::Black));
    EXPECT_TRUE(paint.HasText(111, 100, "10", Colour::Black));
    EXPECT_TRUE(paint.HasText(111, 340, "90", Colour::Black));
    EXPECT_TRUE(paint.TextsAt(111, 70).empty()) << "row 0 has no label";
    EXPECT_TRUE(paint.HasLine(102, 93, 536, 93, LineStyle::Solid, 2, Colour::Blue));
    EXPECT_TRUE(paint.HasLine(499, 36, 499, 360, LineStyle::Solid, 2, Colour::Blue));
    for (const auto& border :
         {std::array{98, 32, 539, 32}, std::array{98, 62, 539, 62}, std::array{98, 363, 539, 363},
          std::array{98, 35, 98, 363}, std::array{138, 35, 138, 363}, std::array{539, 35, 539, 363}})
        EXPECT_TRUE(paint.HasLine(border[0], border[1], border[2], border[3], LineStyle::Solid, 5, Colour::Red))
            << border[0] << ',' << border[1];
    EXPECT_TRUE(paint.HasText(500, 7, "Tested Number:", Colour::Navy));
}

TEST(SkippingHabitView, WorkedExampleShowsItsThreeCountsInTheirCells)
{
    // Draws count from 0 to 216 and period 5 covers the last 12, from 205 on. The hit at 210 ends
    // 29 misses since 180, the one at 214 ends 3, and 2 more misses follow up to the newest draw.
    // The first skip is counted in full although it began before the period.
    TestApplication test(HistoryWith(217, {180, 210, 214}));
    test.State().TestedNumber = kTested;
    test.application->PressButton(ButtonId::SkippingHabit);
    test.application->ChooseMenuItem(PeriodCommand(5));
    const RecordingCanvas& direct = test.windows.direct;
    EXPECT_EQ(test.windows.invalidations, 0);
    EXPECT_TRUE(direct.HasText(610, 7, "44  ", Colour::Yellow));
    // Bin 10r + c at (147 + 40c, 70 + 30r).
    EXPECT_TRUE(direct.HasText(507, 130, "  1", Colour::Purple)) << "bin 29";
    EXPECT_TRUE(direct.HasText(267, 70, "  1", Colour::Purple)) << "bin 3";
    EXPECT_TRUE(direct.HasText(227, 70, "  1", Colour::Purple)) << "bin 2";
    int counts = 0;
    int erasers = 0;
    // Purple texts are the counts and light grey boxes the erasers. Cells without a skip get an
    // eraser but no text, so an old count does not stay on the screen.
    for (const auto& call : direct.Calls()) {
        counts += call.kind == CanvasCall::Kind::Text && call.colour == Colour::Purple ? 1 : 0;
        erasers += call.kind == CanvasCall::Kind::Box && call.colour == Colour::LightGrey ? 1 : 0;
    }
    EXPECT_EQ(counts, 3);
    EXPECT_EQ(erasers, 100) << "every cell is erased before its count";
    EXPECT_TRUE(direct.HasText(240, 7, "  Past 6 Weeks - 12 Draws        ", Colour::Blue));
}

TEST(SkippingHabitView, NumberNeverDrawnShowsOneInTheLastCell)
{
    TestApplication test(HistoryWith(217, {}));
    test.State().TestedNumber = kTested;
    test.application->PressButton(ButtonId::SkippingHabit);
    const RecordingCanvas& paint = test.windows.paint;
    // The skip still running at the newest draw counts as one. It is longer than the table can
    // show, so it goes into bin 99, at x = 147 + 360 and y = 70 + 270.
    EXPECT_TRUE(paint.HasText(507, 340, "  1", Colour::Purple));
    int counts = 0;
    for (const auto& call : paint.CallsOf(CanvasCall::Kind::Text))
        counts += call.colour == Colour::Purple ? 1 : 0;
    EXPECT_EQ(counts, 1);
}

TEST(SkippingHabitView, PeriodTitlesStandWithTheirBlanks)
{
    // Indexed by period from 1, so entry 0 is unused. The blanks around the titles are part of the
    // expected text and must match exactly.
    const char* titles[] = {
        nullptr,
        "  Past 2 Years - 208 Draws       ",
        "     Past Year - 104 Draws         ",
        "  Past 6 Months - 52 Draws       ",
        "  Past 3 Months - 26 Draws       ",
        "  Past 6 Weeks - 12 Draws        ",
        "  Draws since March 8, 1995",
    };
    TestApplication test;
    test.application->PressButton(ButtonId::SkippingHabit);
    EXPECT_TRUE(test.windows.paint.HasText(240, 7, titles[1], Colour::Blue));
    for (int period = 1; period <= 6; ++period) {
        // Cleared for each period, since the texts found at one position would otherwise pile up
        // from the earlier choices.
        test.windows.direct.Clear();
        test.application->ChooseMenuItem(PeriodCommand(period));
        const RecordingCanvas& direct = test.windows.direct;
        EXPECT_TRUE(direct.HasText(240, 7, titles[period], Colour::Blue)) << "period " << period;
        // The place of the draw count is blanked first for every period. Only period 6 then writes
        // a count there, so the order matters: the blanks drawn last would wipe out the 217.
        const auto atCount = direct.TextsAt(200, 7);
        ASSERT_FALSE(atCount.empty()) << "period " << period;
        EXPECT_EQ(Describe(atCount.front()), "text '          ' at (200,7) blue") << "period " << period;
        if (period == 6) {
            ASSERT_EQ(atCount.size(), 2u);
            EXPECT_EQ(Describe(atCount.back()), "text '217' at (200,7) yellow");
        } else {
            EXPECT_EQ(atCount.size(), 1u) << "period " << period;
        }
    }
    EXPECT_EQ(test.windows.invalidations, 0);
}

TEST(SkippingHabitView, LeavingPeriodSixBlanksTheDrawCount)
{
    TestApplication test;
    test.application->PressButton(ButtonId::SkippingHabit);
    test.application->ChooseMenuItem(PeriodCommand(6));
    // Drops the 217 drawn for period 6, so that the single text found below belongs to the change
    // to period 3.
    test.windows.direct.Clear();
    test.application->ChooseMenuItem(PeriodCommand(3));
    const auto atCount = test.windows.direct.TextsAt(200, 7);
    ASSERT_EQ(atCount.size(), 1u);
    EXPECT_EQ(atCount.front().text, "          ");
}

TEST(SkippingHabitView, NumberUpAtFortyFourRedrawsTheTableForOneWithoutARepaint)
{
    TestApplication test;
    test.State().TestedNumber = 44;
    test.application->PressButton(ButtonId::SkippingHabit);
    test.windows.direct.Clear();
    // Going up from the highest number wraps to the lowest.
    test.application->PressButton(ButtonId::NumberUp);
    EXPECT_EQ(test.State().TestedNumber, 1);
    EXPECT_EQ(test.windows.invalidations, 0);
    const RecordingCanvas& direct = test.windows.direct;
    EXPECT_TRUE(direct.HasText(610, 7, " 1  ", Colour::Yellow));
    // The redraw is the table the paint would draw for 1.
    const RecordingCanvas paint = test.PaintTop();
    const auto& all = paint.Calls();
    // A paint draws the static part first and the table last, so its final calls must equal the
    // direct redraw. The size is cast to a signed type because it serves as an iterator offset.
    const auto tail =
        std::vector<CanvasCall>(all.end() - static_cast<std::ptrdiff_t>(direct.Calls().size()), all.end());
    ASSERT_EQ(tail.size(), direct.Calls().size());
    // Comparing the descriptions one by one checks order, position, text and colour, and a failure
    // names the first call that differs.
    for (std::size_t i = 0; i < tail.size(); ++i)
        EXPECT_EQ(Describe(tail[i]), Describe(direct.Calls()[i])) << "call " << i;
}

} // namespace
