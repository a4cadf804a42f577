#include "analysis/OverdueRatings.h"
#include "support/ChartFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace ChartFixtures;
using Scores = OverdueScoreTable;

constexpr double kExpected = 6.0 / 44.0;
// The overdue chart's bars stand 331 pixels tall at most.
constexpr int kFullHeight = 331;

TEST(OverdueRatings, WorkedExampleScaleAndBarHeights)
{
    Scores scores{};
    scores.fill(0);
    scores[1] = 1.5;
    scores[2] = -1.2;
    scores[3] = -0.2;        // 1.0 after the shift
    scores[4] = -1.2 + 0.03; // below 4/122 after the shift
    const auto rating = RateScores(scores, kFullHeight);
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

TEST(OverdueRatings, ScoresWeighTheSegmentsWithTheirDivisors)
{
    const Scores scores = OverdueScores(SegmentedHistory());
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

TEST(OverdueRatings, LowestScoreIsAlwaysAStub)
{
    const auto rating = RateScores(OverdueScores(DrawHistory::BuiltIn()), kFullHeight);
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

TEST(OverdueRatings, EqualScoresAreAllRatedZero)
{
    const Scores scores = OverdueScores(EqualScores());
    for (int number = 2; number <= 44; ++number)
        ASSERT_NEAR(scores[static_cast<std::size_t>(number)], scores[1], 1e-12) << number;

    const auto rating = RateScores(scores, kFullHeight);
    EXPECT_EQ(rating.scale, 331);
    for (int number = 1; number <= 44; ++number)
        EXPECT_EQ(rating.heights[static_cast<std::size_t>(number)], 0) << number;
}

} // namespace
