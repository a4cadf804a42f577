/*
 * Checks three parts of counting drawn numbers: the largest and smallest entry of a count table,
 * the counts for a period of the built-in history, and the counts from the first draw up to a
 * chosen one. Tables are indexed by the number itself, so sums run from 1 to 44.
 */
#include "analysis/CountsToDate.h"
#include "analysis/DrawCountTable.h"
#include "analysis/PeriodCounts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DrawCountTable, ExtremesStartFromOneAndThirtyTwoThousandAndSkipTheTestedNumber)
{
    // In an all-zero table the largest is still 1, because the search for it starts from 1 and no
    // count exceeds that.
    DrawCountTable counts{};
    EXPECT_EQ(FindExtremes(counts).largest, 1);
    EXPECT_EQ(FindExtremes(counts).smallest, 0);
    counts.fill(5);
    counts[0] = 99; // element 0 is never read
    counts[7] = 40;
    counts[9] = 2;
    EXPECT_EQ(FindExtremes(counts).largest, 40);
    EXPECT_EQ(FindExtremes(counts).smallest, 2);
    EXPECT_EQ(FindExtremes(counts, 7).largest, 5);
    EXPECT_EQ(FindExtremes(counts, 9).smallest, 5);
}

TEST(PeriodCounts, EachPeriodCountsItsOwnRows)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    // Indexed by the period itself, so element 0 is a filler. A draw adds six numbers: period 5
    // has 12 draws and must total 72.
    const int draws[] = {0, 208, 104, 52, 26, 12, 0};
    for (int period = 1; period <= 6; ++period) {
        const auto counts = PeriodCounts(history, period);
        int total = 0;
        for (int number = 1; number <= 44; ++number)
            total += counts[static_cast<std::size_t>(number)];
        // Period 6 reads the whole archive elsewhere; here it counts nothing.
        EXPECT_EQ(total, 6 * draws[period]) << period;
    }
}

TEST(CountsToDate, CountsEveryDrawUpToTheChosenOne)
{
    // Draws alternate between 1..6 and 1 7 8 9 10 44.
    std::vector<DrawNumbers> draws;
    draws.reserve(208);
    for (int index = 0; index < 208; ++index)
        draws.push_back(index % 2 == 0 ? DrawNumbers{1, 2, 3, 4, 5, 6} : DrawNumbers{1, 7, 8, 9, 10, 44});
    const DrawHistory history = DrawHistory::FromArchive(std::move(draws));
    struct Case {
        const char* name;
        int lastDraw;
        int ones, sixes, fortyFours, elevens;
    };
    // The chosen draw is included: lastDraw 1 covers indices 0 and 1, so number 1 counts twice, 6
    // and 44 once.
    const Case cases[] = {
        {"the first draw alone", 0, 1, 1, 0, 0},
        {"the first two draws", 1, 2, 1, 1, 0},
        {"every draw", 207, 208, 104, 104, 0},
    };
    for (const auto& c : cases) {
        const DrawCountTable counts = CountsToDate(history, c.lastDraw);
        EXPECT_EQ(counts[1], c.ones) << c.name;
        EXPECT_EQ(counts[6], c.sixes) << c.name;
        EXPECT_EQ(counts[44], c.fortyFours) << c.name;
        EXPECT_EQ(counts[11], c.elevens) << c.name;
    }
}

} // namespace
