/*
 * Checks ConjunctionCountsOf on two fixtures: one where a number's partners are spread evenly, and
 * one where the chosen period decides how many draws count.
 */
#include "analysis/ConjunctionCounts.h"
#include "support/ChartFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;

TEST(ConjunctionCounts, EveryOtherNumberEquallyOften)
{
    const ConjunctionCounts counts = ConjunctionCountsOf(EvenConjunction(), 1, 44);
    // 43 partners at 5 times each make 215, which is five partners for each of the 43 draws.
    EXPECT_EQ(counts.drawn, 43);
    // A number is not counted as its own partner.
    EXPECT_EQ(counts.together[44], 0);
    for (int number = 1; number <= 43; ++number)
        ASSERT_EQ(counts.together[static_cast<std::size_t>(number)], 5) << number;
}

TEST(ConjunctionCounts, CountsOnlyThePeriodsDraws)
{
    // 44 is only in the newest draw, so every period sees it once.
    for (int period = 1; period <= 5; ++period) {
        const ConjunctionCounts counts = ConjunctionCountsOf(FortyFourOnce(), period, 44);
        EXPECT_EQ(counts.drawn, 1) << period;
        EXPECT_EQ(counts.together[1], 1) << period;
        EXPECT_EQ(counts.together[6], 0) << period;
    }
    // 6 is in every draw but the newest.
    const int draws[] = {0, 207, 103, 51, 25, 11};
    // Entry 0 is a filler, since periods start at 1. Each entry is one less than the period's
    // draws: period 5 has 12 draws, 11 of them with 6.
    for (int period = 1; period <= 5; ++period)
        EXPECT_EQ(ConjunctionCountsOf(FortyFourOnce(), period, 6).drawn, draws[period]) << period;
}

} // namespace
