/*
 * Checks the overdue chart, which draws one bar per number against a fixed rating scale from 0 to
 * 10. Each test opens the chart on a history with known scores and examines the calls of one
 * paint. Bars rise from y 355 in steps of 4 pixels, and their dotted guides run one pixel above
 * the top. A number with the lowest score gets only a stub and no guide.
 */
#include "support/ChartFixtures.h"
#include "support/FakeWindowSystem.h"
#include "views/OverdueChartView.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;

RecordingCanvas PaintOverdue(TestApplication& test)
{
    test.application->PressButton(ButtonId::OverdueChart);
    return test.PaintTop();
}

TEST(OverdueChartView, PaintsBarsStubsAndRaisedGuideLines)
{
    TestApplication test(SegmentedHistory());
    const RecordingCanvas canvas = PaintOverdue(test);
    // Range 10.31.., so u = 32 and F = 8.
    EXPECT_TRUE(canvas.HasLine(616, 355, 616, 27, LineStyle::Solid, 3, Colour::Maroon));
    // The bar of number 44 is 4 * trunc(10.31 * 8) = 4 * 82 = 328 high and ends at 27; its guide
    // lies at 26.
    EXPECT_TRUE(canvas.HasLine(45, 26, 616, 26, LineStyle::Dotted, 1, Colour::Magenta));
    EXPECT_TRUE(canvas.HasLine(57, 355, 57, 347, LineStyle::Solid, 3, Colour::Maroon)); // 4 * trunc(0.3077 * 8)
    EXPECT_TRUE(canvas.HasLine(45, 346, 57, 346, LineStyle::Dotted, 1, Colour::Magenta));
    // These six have the lowest score, so their bars shrink to stubs.
    for (int number = 7; number <= 12; ++number) {
        const int x = 13 * number + 44;
        EXPECT_TRUE(canvas.HasLine(x, 355, x, 356, LineStyle::Solid, 3, Colour::Maroon)) << number;
        for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line))
            EXPECT_FALSE(call.style == LineStyle::Dotted && call.x2 == x) << Describe(call);
    }
    // The number under a bar is written one digit below the other: a blank for the tens of 1 at y
    // 363, and the units of 44 at y 376.
    EXPECT_TRUE(canvas.HasText(53, 363, " ", Colour::Yellow));
    EXPECT_TRUE(canvas.HasText(612, 376, "4", Colour::Yellow));
}

// A rating step is 33 pixels, so rating r has its tick at 355 - 33 * r and its label 8 higher:
// rating 3 gives 256 and 248. Rating 0 has a label but no tick, which leaves ten ticks.
TEST(OverdueChartView, RatingScaleIsFixed)
{
    struct Row {
        int rating;
        const char* label;
        int labelY;
        int tickY; // 0: no tick
    };
    const Row rows[] = {{0, " 0", 347, 0},   {1, " 1", 314, 322}, {2, " 2", 281, 289}, {3, " 3", 248, 256},
                        {4, " 4", 215, 223}, {5, " 5", 182, 190}, {6, " 6", 149, 157}, {7, " 7", 116, 124},
                        {8, " 8", 83, 91},   {9, " 9", 50, 58},   {10, "10", 17, 25}};
    TestApplication test;
    const RecordingCanvas canvas = PaintOverdue(test);
    int blueTicks = 0;
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line))
        blueTicks += call.colour == Colour::Blue ? 1 : 0;
    EXPECT_EQ(blueTicks, 10);
    for (const auto& row : rows) {
        EXPECT_TRUE(canvas.HasText(18, row.labelY, row.label, Colour::Navy)) << row.rating;
        if (row.tickY != 0) {
            EXPECT_TRUE(canvas.HasLine(36, row.tickY, 39, row.tickY, LineStyle::Solid, 1, Colour::Blue)) << row.rating;
        }
    }
}

// Without any spread in the scores all 44 bars are stubs and no guide appears, but the scale still
// goes up to 10.
TEST(OverdueChartView, EqualScoresAreAllRatedZero)
{
    TestApplication test(EqualScores());
    const RecordingCanvas canvas = PaintOverdue(test);
    int bars = 0;
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line)) {
        EXPECT_NE(call.style, LineStyle::Dotted) << Describe(call);
        if (call.colour == Colour::Maroon) {
            ++bars;
            EXPECT_EQ(call.y2, 356) << Describe(call);
        }
    }
    EXPECT_EQ(bars, 44);
    EXPECT_TRUE(canvas.HasText(18, 17, "10", Colour::Navy));
}

} // namespace
