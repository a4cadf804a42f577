/*
 * Checks the frequency analyzer's bar chart pixel by pixel against histories built to give known
 * counts. With u the whole pixels per count, 331 divided by the range and cut off, a bar for
 * number n stands at x = 13 * n + 44 and rises from y 355 by u for each count above the smallest.
 * Labels stand at every k-th count and shorter ticks mark the counts between them. Each case
 * builds its history, opens the analyzer, picks a period and searches the recorded calls of one
 * paint.
 */
#include "support/ChartFixtures.h"
#include "support/FakeWindowSystem.h"
#include "views/FrequencyAnalyzerView.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;

struct Text {
    int x, y;
    const char* text;
};
// Used for bars, ticks and guides alike; guides are checked as dotted whatever style is given
// here.
struct Line {
    int x1, y1, x2, y2;
    LineStyle style;
};

// Counts 18..40 over the two years: number 1 drawn 40 times, number 2 18 times.
DrawHistory EighteenToForty()
{
    // The counts must add up to 6 per draw: 40 + 18 + 14 * 29 + 28 * 28 = 1248 = 6 * 208. That is
    // why 3..16 get 29 and the rest 28.
    NumberCounts counts = Counts(28, {{1, 40}, {2, 18}});
    for (int number = 3; number <= 16; ++number)
        counts[static_cast<std::size_t>(number)] = 29;
    return TwoYears(DrawsWithCounts(counts, 208));
}

// The last 12 draws hold number 1 four times, 2..35 twice and 36..44 never; the 196
// draws before them are all 1 2 3 4 5 6.
DrawHistory SixWeeksZeroToFour()
{
    // Over six weeks only the last 12 draws count, giving 0..4. Over two years number 1 comes to
    // 196 + 4 = 200 and 36..44 stay at 0, so the same history also serves the case with a wide
    // range.
    auto draws = Repeated({1, 2, 3, 4, 5, 6}, 196);
    NumberCounts last = Counts(0, {{1, 4}});
    for (int number = 2; number <= 35; ++number)
        last[static_cast<std::size_t>(number)] = 2;
    Append(draws, DrawsWithCounts(last, 12));
    return TwoYears(std::move(draws));
}

// The last 12 draws hold 1..28 twice and 29..44 once.
DrawHistory SixWeeksRangeOne()
{
    // The 12 draws need 72 numbers: 28 * 2 + 16 * 1. Smallest and largest differ by 1, the least
    // range that isn't zero.
    auto draws = Repeated({1, 2, 3, 4, 5, 6}, 196);
    NumberCounts last = Counts(1);
    for (int number = 1; number <= 28; ++number)
        last[static_cast<std::size_t>(number)] = 2;
    Append(draws, DrawsWithCounts(last, 12));
    return TwoYears(std::move(draws));
}

// A history, the period to show it for, and a sample of the calls expected; calls that aren't
// listed don't fail a case, except ticks in the rows named as empty.
struct PaintCase {
    const char* name;
    DrawHistory (*history)();
    ButtonId periodButton;
    std::vector<Text> texts;       // navy unless it is the title
    std::vector<Line> purpleLines; // width 3 bars and width 1 ticks alike
    std::vector<Line> guideLines;
    std::vector<int> emptyTickRows; // y where no tick may stand
};

std::vector<PaintCase> PaintCases()
{
    // In the first case the range is 22 and 331 / 22 gives u = 15, so count 40 ends at 355 - 22 *
    // 15 = 25. Its label stands 8 higher at 17, and count 19, which has no label, gets the short
    // tick at 340. In the third case 331 / 200 gives u = 1, number 1 ends at 355 - 200 = 155, and
    // the scale runs on above the tallest bar, up to the short tick at 21.
    return {
        {"counts 18..40: u 15, k 2",
         EighteenToForty,
         ButtonId::PeriodTwoYears,
         {{8, 350, " 18"}, {8, 317, " 20"}, {8, 287, " 22"}, {8, 17, " 40"}},
         {{35, 325, 39, 325, LineStyle::Solid},
          {37, 340, 39, 340, LineStyle::Solid},
          {35, 25, 39, 25, LineStyle::Solid},
          {57, 355, 57, 25, LineStyle::Solid},
          {70, 355, 70, 356, LineStyle::Solid}},
         {{41, 25, 57, 25, LineStyle::Dotted}},
         {10}},
        {"six weeks 0..4: u 82, k 1",
         SixWeeksZeroToFour,
         ButtonId::PeriodSixWeeks,
         {{8, 350, "  0"}, {8, 265, "  1"}, {8, 183, "  2"}, {8, 101, "  3"}, {8, 19, "  4"}},
         {{35, 273, 39, 273, LineStyle::Solid},
          {35, 27, 39, 27, LineStyle::Solid},
          {57, 355, 57, 27, LineStyle::Solid},
          {616, 355, 616, 356, LineStyle::Solid}},
         {{41, 27, 57, 27, LineStyle::Dotted}, {41, 191, 70, 191, LineStyle::Dotted}},
         {}},
        {"range above 165: u 1, k 17",
         SixWeeksZeroToFour,
         ButtonId::PeriodTwoYears,
         {{8, 350, "  0"}, {8, 330, " 17"}, {8, 313, " 34"}, {8, 24, "323"}},
         {{35, 338, 39, 338, LineStyle::Solid},
          {37, 354, 39, 354, LineStyle::Solid},
          {37, 21, 39, 21, LineStyle::Solid},
          {57, 355, 57, 155, LineStyle::Solid}},
         {{41, 155, 57, 155, LineStyle::Dotted}},
         {20, 5}},
        {"range 1: u 331, one labelled tick",
         SixWeeksRangeOne,
         ButtonId::PeriodSixWeeks,
         {{8, 350, "  1"}, {8, 16, "  2"}},
         {{35, 24, 39, 24, LineStyle::Solid},
          {57, 355, 57, 24, LineStyle::Solid},
          {616, 355, 616, 356, LineStyle::Solid}},
         {{41, 24, 57, 24, LineStyle::Dotted}},
         {}},
    };
}

TEST(FrequencyAnalyzerView, PaintsTheWorkedExamplesAndScaleEdges)
{
    for (const auto& c : PaintCases()) {
        SCOPED_TRACE(c.name);
        TestApplication test(c.history());
        test.application->PressButton(ButtonId::FrequencyAnalyses);
        test.application->PressButton(c.periodButton);
        const RecordingCanvas canvas = test.PaintTop();
        for (const auto& text : c.texts)
            EXPECT_TRUE(canvas.HasText(text.x, text.y, text.text, Colour::Navy))
                << "'" << text.text << "' at (" << text.x << ',' << text.y << ')';
        for (const auto& line : c.purpleLines) {
            // Vertical lines are bars or stubs, 3 wide; horizontal ones are scale ticks, 1 wide.
            const int width = line.x1 == line.x2 ? 3 : 1;
            EXPECT_TRUE(canvas.HasLine(line.x1, line.y1, line.x2, line.y2, line.style, width, Colour::Purple))
                << "line (" << line.x1 << ',' << line.y1 << ")-(" << line.x2 << ',' << line.y2 << ')';
        }
        for (const auto& line : c.guideLines)
            EXPECT_TRUE(canvas.HasLine(line.x1, line.y1, line.x2, line.y2, LineStyle::Dotted, 1, Colour::Magenta))
                << "guide (" << line.x1 << ',' << line.y1 << ")-(" << line.x2 << ',' << line.y2 << ')';
        // Ticks are the lines that end at x 39. This catches a scale that runs one step too far,
        // such as a tick for count 41 at 25 - 15 = 10.
        for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line)) {
            for (int row : c.emptyTickRows)
                EXPECT_FALSE(call.y1 == row && call.x2 == 39) << Describe(call);
        }
    }
}

// No period is chosen here, so the title also shows that the analyzer opens on two years.
TEST(FrequencyAnalyzerView, PaintOrderTitleAndStubs)
{
    TestApplication test(EighteenToForty());
    test.application->PressButton(ButtonId::FrequencyAnalyses);
    const RecordingCanvas canvas = test.PaintTop();
    const auto& calls = canvas.Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(Describe(calls.front()), "box (1,1)-(637,439) width 3 red");
    EXPECT_TRUE(canvas.HasText(450, 5, "Past 2 Years - 208 Draws", Colour::Maroon));
    // The last call is number 1's guide line: bars go from 44 down to 1.
    EXPECT_EQ(Describe(calls.back()), "dotted line (41,25)-(57,25) width 1 magenta");
    // Number 2 has the smallest count: a stub and no guide line.
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line))
        EXPECT_FALSE(call.style == LineStyle::Dotted && call.x2 == 70) << Describe(call);
}

// Each press must ask for exactly one repaint, also for period 1, which is already the one shown
// after opening.
TEST(FrequencyAnalyzerView, EachPeriodButtonRepaintsWithItsTitle)
{
    const char* titles[] = {"Past 2 Years - 208 Draws", "Past Year - 104 Draws", "Past 6 Months - 52 Draws",
                            "Past 3 Months - 26 Draws", "Past 6 Weeks - 12 Draws"};
    // Periods count from 1 and the titles from 0.
    for (int period = 1; period <= 5; ++period) {
        TestApplication test;
        test.application->PressButton(ButtonId::FrequencyAnalyses);
        const int before = test.windows.invalidations;
        test.application->PressButton(PeriodButton(period));
        EXPECT_EQ(test.windows.invalidations, before + 1) << period;
        EXPECT_TRUE(test.PaintTop().HasText(450, 5, titles[period - 1], Colour::Maroon)) << period;
    }
}

} // namespace
