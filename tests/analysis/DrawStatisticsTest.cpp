#include "analysis/BalanceCounts.h"
#include "analysis/CombinationCounts.h"
#include "analysis/ConsecutiveRuns.h"
#include "analysis/DecadeGroups.h"
#include "analysis/DrawRepeats.h"
#include "analysis/DrawSums.h"
#include "analysis/GapLengths.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Four draws worked by hand below.
const std::vector<DrawNumbers> kFourDraws = {
    {1, 2, 3, 10, 20, 44},  // odd 1 3: 2; low 5; sum 80; run 3; decades 3 1 1 0 1
    {1, 3, 5, 7, 9, 11},    // odd 6; low 6; sum 36; run 1; decades 5 1 0 0 0
    {2, 3, 30, 31, 40, 43}, // odd 3 31 43: 3; low 2; sum 149; run 2; decades 2 0 0 2 2; shares 3 with the one before
    {2, 3, 30, 31, 40, 43}, // the same again: shares 6
};

TEST(DrawStatistics, CountsAHandWorkedStretch)
{
    const BalanceCounts odd = CountBalance(kFourDraws, BalanceSide::Odd);
    EXPECT_EQ(odd.draws, (DrawnCounts{0, 0, 1, 2, 0, 0, 1}));
    const BalanceCounts low = CountBalance(kFourDraws, BalanceSide::Low);
    EXPECT_EQ(low.draws, (DrawnCounts{0, 0, 2, 0, 0, 1, 1}));

    const DrawSums sums = SumDraws(kFourDraws, 10);
    EXPECT_EQ(sums.bins.front().lowest, 21);
    EXPECT_EQ(sums.bins.front().highest, 29);
    EXPECT_EQ(sums.bins.back().lowest, 240);
    EXPECT_EQ(sums.bins.back().highest, 249);
    std::map<int, int> drawsByBinStart;
    for (const SumBin& bin : sums.bins)
        if (bin.draws > 0)
            drawsByBinStart[bin.lowest] = bin.draws;
    EXPECT_EQ(drawsByBinStart, (std::map<int, int>{{30, 1}, {80, 1}, {140, 2}}));
    EXPECT_DOUBLE_EQ(sums.mean, (80 + 36 + 149 + 149) / 4.0);

    const ConsecutiveRuns runs = CountRuns(kFourDraws);
    EXPECT_EQ(runs.draws, (DrawnCounts{0, 1, 2, 1, 0, 0, 0}));

    const DecadeGroups groups = CountDecades(kFourDraws);
    EXPECT_EQ(groups.decades[0].draws, (DrawnCounts{0, 0, 2, 1, 0, 1, 0}));
    EXPECT_EQ(groups.decades[0].numbers, 3 + 5 + 2 + 2);
    EXPECT_EQ(groups.decades[4].draws, (DrawnCounts{1, 1, 2, 0, 0, 0, 0}));

    const DrawRepeats repeats = CountRepeats(kFourDraws);
    // 1 then 2: {1, 3} shared; 2 then 3: {3}; 3 then 4: all six.
    EXPECT_EQ(repeats.draws, (DrawnCounts{0, 1, 1, 0, 0, 0, 1}));
}

TEST(DrawStatistics, CombinationsAreCountedAsAPlainTallyCountsThem)
{
    for (const CombinationSize size : {CombinationSize::Pairs, CombinationSize::Triples}) {
        std::map<std::vector<int>, int> tally;
        for (const DrawNumbers& draw : kFourDraws)
            for (int a = 0; a < 6; ++a)
                for (int b = a + 1; b < 6; ++b) {
                    if (size == CombinationSize::Pairs)
                        ++tally[{draw[a], draw[b]}];
                    else
                        for (int c = b + 1; c < 6; ++c)
                            ++tally[{draw[a], draw[b], draw[c]}];
                }
        const CombinationCounts counts = CountCombinations(kFourDraws, size);
        const std::vector<Combination> ranked = RankedCombinations(counts);
        ASSERT_EQ(ranked.size(), static_cast<std::size_t>(CombinationsOf(size)));
        int listed = 0;
        for (const Combination& combination : ranked) {
            std::vector<int> numbers(combination.numbers.begin(), combination.numbers.begin() + static_cast<int>(size));
            const auto found = tally.find(numbers);
            EXPECT_EQ(combination.count, found == tally.end() ? 0 : found->second);
            listed += combination.count > 0 ? 1 : 0;
        }
        EXPECT_EQ(listed, static_cast<int>(tally.size()));
        // The pair (2, 3) and the triple (2, 3, 30) come up three times and twice; the
        // most frequent first, equal counts in ascending order.
        EXPECT_EQ(ranked.front().numbers,
                  size == CombinationSize::Pairs ? (std::array<int, 3>{2, 3, 0}) : (std::array<int, 3>{2, 3, 30}));
        EXPECT_GE(ranked.front().count, ranked[1].count);
    }
}

TEST(DrawStatistics, GapsCountOnlyRunsBetweenTwoDrawings)
{
    // 3 comes up in every draw: three runs of 0. 2 in draws 0, 2, 3: one run of 1, one of
    // 0. 1 in draws 0 and 1: one of 0. 30, 31, 40 and 43 in draws 2 and 3: four of 0.
    const GapLengths gaps = CountGaps(kFourDraws);
    ASSERT_EQ(gaps.runs.size(), 3U);
    EXPECT_EQ(gaps.runs[0], 3 + 1 + 1 + 4);
    EXPECT_EQ(gaps.runs[1], 1);
    EXPECT_EQ(gaps.runs[2], 0);
    EXPECT_EQ(gaps.totalRuns, 10);
    EXPECT_DOUBLE_EQ(gaps.meanLength, 0.1);
}

} // namespace
