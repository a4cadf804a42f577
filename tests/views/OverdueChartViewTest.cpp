#include "ChartFixtures.h"
#include "views/OverdueChartView.h"
#include "support/FakeWindowSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;
using Scores = OverdueChartView::ScoreTable;

constexpr double kExpected = 6.0 / 44.0;

// Rows 1..196 are 7..12 and rows 197..208 are 1..6; 13..44 are never drawn.
DrawHistory SegmentedHistory()
{
    auto draws = Repeated({7, 8, 9, 10, 11, 12}, 196);
    Append(draws, Repeated({1, 2, 3, 4, 5, 6}, 12));
    return TwoYears(std::move(draws));
}

// Counts per segment that give every number the same score: numbers 1..12, 13..24,
// 25..40 and 41..44 are drawn in the five segments 0 8 32 4 / 1 2 14 13 / 2 1 6 6 /
// 0 0 4 5 / 3 3 0 0 times. Weighted by p / PeriodHalf[p] each group sums to the same.
DrawHistory EqualScores()
{
    struct Segment {
        int draws;
        int groups[4];
    };
    const Segment segments[] = {{104, {0, 8, 32, 4}}, {52, {1, 2, 14, 13}}, {26, {2, 1, 6, 6}}, {14, {0, 0, 4, 5}},
                                {12, {3, 3, 0, 0}}};
    std::vector<DrawNumbers> draws;
    for (const auto& segment : segments) {
        NumberCounts counts{};
        for (int number = 1; number <= 44; ++number) {
            const int group = number <= 12 ? 0 : number <= 24 ? 1 : number <= 40 ? 2 : 3;
            counts[static_cast<std::size_t>(number)] = segment.groups[group];
        }
        Append(draws, DrawsWithCounts(counts, segment.draws));
    }
    return TwoYears(std::move(draws));
}

RecordingCanvas PaintOverdue(TestApplication& test)
{
    test.application->PressButton(1003);
    return test.PaintTop();
}

TEST(OverdueChartView, WorkedExampleScaleAndBarHeights)
{
    Scores scores{};
    scores.fill(0);
    scores[1] = 1.5;
    scores[2] = -1.2;
    scores[3] = -0.2;        // 1.0 after the shift
    scores[4] = -1.2 + 0.03; // below 4/122 after the shift
    const auto rating = OverdueChartView::RateScores(scores);
    EXPECT_EQ(rating.scale, 122);
    EXPECT_EQ(rating.heights[1], 328);
    EXPECT_EQ(rating.heights[2], 0);
    EXPECT_EQ(rating.heights[3], 120);
    EXPECT_EQ(rating.heights[4], 0);
    EXPECT_EQ(rating.heights[5], 144); // 1.2 * 30.5 = 36.6
    EXPECT_NEAR(rating.shifted[2], 0, 1e-12);
    for (int number = 1; number <= 44; ++number)
        EXPECT_EQ(rating.heights[static_cast<std::size_t>(number)] % 4, 0) << number;
}

TEST(OverdueChartView, ScoresWeighTheSegmentsWithTheirDivisors)
{
    const Scores scores = OverdueChartView::OverdueScores(SegmentedHistory());
    // Never drawn: the highest possible score.
    EXPECT_NEAR(scores[44], 15 * kExpected, 1e-12);
    // In all 12 draws of segment 5 (-9.32 from it) and in none before.
    EXPECT_NEAR(scores[1], 10 * kExpected + 5 * (kExpected - 12.0 / 6), 1e-12);
    // In every draw of segments 1..4; segment 4 has 14 draws but the divisor 13.
    EXPECT_NEAR(scores[7], 15 * kExpected - 1 - 2 - 3 - 4 * 14.0 / 13, 1e-12);
    double sum = 0;
    for (int number = 1; number <= 44; ++number)
        sum += scores[static_cast<std::size_t>(number)];
    EXPECT_NEAR(sum, -(4 * 6.0 / 13 + 5 * 6.0), 1e-9);
}

TEST(OverdueChartView, PaintsBarsStubsAndRaisedGuideLines)
{
    TestApplication test(SegmentedHistory());
    const RecordingCanvas canvas = PaintOverdue(test);
    // Range 10.31.., so u = 32 and F = 8.
    EXPECT_TRUE(canvas.HasLine(616, 355, 616, 27, LineStyle::Solid, 3, Colour::Maroon));
    EXPECT_TRUE(canvas.HasLine(45, 26, 616, 26, LineStyle::Dotted, 1, Colour::Magenta));
    EXPECT_TRUE(canvas.HasLine(57, 355, 57, 347, LineStyle::Solid, 3, Colour::Maroon)); // 4 * trunc(0.3077 * 8)
    EXPECT_TRUE(canvas.HasLine(45, 346, 57, 346, LineStyle::Dotted, 1, Colour::Magenta));
    for (int number = 7; number <= 12; ++number) {
        const int x = 13 * number + 44;
        EXPECT_TRUE(canvas.HasLine(x, 355, x, 356, LineStyle::Solid, 3, Colour::Maroon)) << number;
        for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line))
            EXPECT_FALSE(call.style == LineStyle::Dotted && call.x2 == x) << Describe(call);
    }
    EXPECT_TRUE(canvas.HasText(53, 363, " ", Colour::Yellow));
    EXPECT_TRUE(canvas.HasText(612, 376, "4", Colour::Yellow));
}

TEST(OverdueChartView, RatingScaleIsFixed)
{
    struct Row {
        int rating;
        const char* label;
        int labelY;
        int tickY; // 0: no tick
    };
    const Row rows[] = {{0, " 0", 347, 0},    {1, " 1", 314, 322},  {2, " 2", 281, 289}, {3, " 3", 248, 256},
                        {4, " 4", 215, 223},  {5, " 5", 182, 190},  {6, " 6", 149, 157}, {7, " 7", 116, 124},
                        {8, " 8", 83, 91},    {9, " 9", 50, 58},    {10, "10", 17, 25}};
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

TEST(OverdueChartView, LowestScoreIsAlwaysAStub)
{
    TestApplication test;
    const auto rating = OverdueChartView::RateScores(OverdueChartView::OverdueScores(test.State().history));
    int stubs = 0;
    int tallest = 0;
    for (int number = 1; number <= 44; ++number) {
        const int height = rating.heights[static_cast<std::size_t>(number)];
        stubs += height == 0 ? 1 : 0;
        tallest = std::max(tallest, height);
    }
    EXPECT_GE(stubs, 1);
    EXPECT_LE(tallest, 328);
    EXPECT_GE(tallest, 328 - 4 * 2); // the highest score nearly fills the scale
}

TEST(OverdueChartView, EqualScoresAreAllRatedZero)
{
    const Scores scores = OverdueChartView::OverdueScores(EqualScores());
    for (int number = 2; number <= 44; ++number)
        ASSERT_NEAR(scores[static_cast<std::size_t>(number)], scores[1], 1e-12) << number;

    const auto rating = OverdueChartView::RateScores(scores);
    EXPECT_EQ(rating.scale, 331);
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
