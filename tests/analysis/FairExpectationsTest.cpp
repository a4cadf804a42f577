/*
 * Checks the closed-form chances of the analyses against brute force. One walk over all sets of
 * six from 1 to 44 fills a shared tally, which the first test to ask for it builds and later ones
 * reuse. Share turns a tally entry into a fraction of all sets, and the tests compare that with
 * what the Fair functions return. The gap and rank tests leave the walk aside: the first weighs
 * every pattern of drawn and not drawn over up to ten draws, the second marks the rank of every
 * pair and triple in a table.
 */
#include "analysis/BalanceCounts.h"
#include "analysis/CombinationCounts.h"
#include "analysis/ConsecutiveRuns.h"
#include "analysis/DecadeGroups.h"
#include "analysis/DrawRepeats.h"
#include "analysis/DrawSums.h"
#include "analysis/GapLengths.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

// Every one of the C(44, 6) = 7,059,052 sets of six, walked once, and what each of the
// analyses' expectations counts of them, tallied by plain loops that share nothing with
// the analyses' own counting.
struct AllSets {
    long long sets = 0;
    std::array<long long, 7> odd{};
    std::array<long long, 7> low{};
    // Indexed by the sum itself, hence 250 slots: the largest sum is 39 + 40 + 41 + 42 + 43 + 44 =
    // 249. The slots below 21 = 1 + 2 + 3 + 4 + 5 + 6 stay 0.
    std::vector<long long> sums = std::vector<long long>(250, 0);
    std::array<long long, 7> longestRun{};
    std::array<std::array<long long, 7>, 5> decades{};
    // The set 1 to 6 stands in for the draw before. In a fair draw any six numbers are as likely
    // as any other six, so the share found for these holds for whatever was drawn last.
    std::array<long long, 7> sharedWithFirstSix{};
    long long holdingOneAndTwo = 0;
    long long holdingOneTwoAndThree = 0;
};

const AllSets& WalkAllSets()
{
    // A static local is initialised once, on the first call, so the seven million sets are walked
    // a single time however many tests and Share calls follow.
    static const AllSets all = [] {
        AllSets tally;
        std::array<int, 6> n{};
        // Each number starts above the one before, so a set is met once, in ascending order. The
        // upper bounds leave room for the numbers still to come: n[0] = 39 allows only 39 to 44.
        for (n[0] = 1; n[0] <= 39; ++n[0])
            for (n[1] = n[0] + 1; n[1] <= 40; ++n[1])
                for (n[2] = n[1] + 1; n[2] <= 41; ++n[2])
                    for (n[3] = n[2] + 1; n[3] <= 42; ++n[3])
                        for (n[4] = n[3] + 1; n[4] <= 43; ++n[4])
                            for (n[5] = n[4] + 1; n[5] <= 44; ++n[5]) {
                                ++tally.sets;
                                // A single number is already a run of one, so run and longest
                                // start at 1 and longestRun[0] is never raised.
                                int odd = 0, low = 0, sum = 0, longest = 1, run = 1, first = 0;
                                std::array<int, 5> decade{};
                                for (int i = 0; i < 6; ++i) {
                                    odd += n[i] & 1;
                                    low += n[i] <= 22;
                                    sum += n[i];
                                    first += n[i] <= 6;
                                    ++decade[n[i] < 10 ? 0 : n[i] < 20 ? 1 : n[i] < 30 ? 2 : n[i] < 40 ? 3 : 4];
                                    if (i > 0) {
                                        // For 1, 2, 3, 10, 20, 44 run goes 1, 2, 3, 1, 1, 1 and
                                        // longest ends at 3. This relies on the ascending order of
                                        // n.
                                        run = n[i] - n[i - 1] == 1 ? run + 1 : 1;
                                        longest = run > longest ? run : longest;
                                    }
                                }
                                ++tally.odd[odd];
                                ++tally.low[low];
                                ++tally.sums[sum];
                                ++tally.longestRun[longest];
                                for (int d = 0; d < 5; ++d)
                                    ++tally.decades[d][decade[d]];
                                ++tally.sharedWithFirstSix[first];
                                // With n ascending, 1 and 2 can only stand in the first two
                                // places, so two comparisons decide it; the bool adds 0 or 1.
                                tally.holdingOneAndTwo += n[0] == 1 && n[1] == 2;
                                tally.holdingOneTwoAndThree += n[0] == 1 && n[1] == 2 && n[2] == 3;
                            }
        return tally;
    }();
    return all;
}

double Share(long long count)
{
    // The cast comes before the division; dividing two integers would turn every share below 1
    // into 0.
    return static_cast<double>(count) / WalkAllSets().sets;
}

// One set's share is 1/7,059,052, about 1.4e-7, so even a single set counted wrongly lies far
// outside this tolerance, while rounding stays within it.
constexpr double kClose = 1e-12;

TEST(FairExpectations, EveryDrawnCountMatchesTheSetsThatHoldIt)
{
    const AllSets& all = WalkAllSets();
    // All shares divide by this count, so a wrong walk stops the test here.
    ASSERT_EQ(all.sets, 7059052);
    for (std::size_t k = 0; k <= 6; ++k) {
        // The chance depends only on the size of the group: 1 to 44 holds 22 odd numbers and 22
        // numbers up to 22, so one call serves both tallies.
        EXPECT_NEAR(FairGroupChance(22, static_cast<int>(k)), Share(all.odd[k]), kClose) << "odd " << k;
        EXPECT_NEAR(FairGroupChance(22, static_cast<int>(k)), Share(all.low[k]), kClose) << "low " << k;
        EXPECT_NEAR(FairGroupChance(6, static_cast<int>(k)), Share(all.sharedWithFirstSix[k]), kClose)
            << "repeat " << k;
        // The walk's last decade, 40 to 44, has five numbers, so its tally for k = 6 is 0 and the
        // formula has to give 0 there too.
        for (std::size_t d = 0; d < kDecades.size(); ++d)
            EXPECT_NEAR(FairGroupChance(kDecades[d].Size(), static_cast<int>(k)), Share(all.decades[d][k]), kClose)
                << "decade " << d << " holding " << k;
    }
}

TEST(FairExpectations, SumChancesMatchTheSetsOfEachSum)
{
    const AllSets& all = WalkAllSets();
    const std::vector<double>& chances = FairSumChances();
    // Slot 0 belongs to kLowestSum. The size is asserted first because the loop below indexes
    // without a bounds check.
    ASSERT_EQ(chances.size(), static_cast<std::size_t>(kHighestSum - kLowestSum + 1));
    double mean = 0;
    double squares = 0;
    for (int sum = kLowestSum; sum <= kHighestSum; ++sum) {
        const double chance = chances[static_cast<std::size_t>(sum - kLowestSum)];
        EXPECT_NEAR(chance, Share(all.sums[static_cast<std::size_t>(sum)]), kClose) << "sum " << sum;
        mean += sum * chance;
        squares += sum * static_cast<double>(sum) * chance;
    }
    // Six numbers averaging 22.5 give a mean of 135. The tolerances are wider than kClose because
    // these totals add over two hundred rounded terms, and the squares reach about 19,000.
    EXPECT_NEAR(mean, kFairSumMean, 1e-9);
    EXPECT_NEAR(squares - mean * mean, kFairSumVariance, 1e-7);
}

// The C(39, 6) at the end comes from taking 0, 1, 2, 3, 4, 5 off the six ascending numbers: sets
// without neighbours then match the sets of six from 1 to 39 one to one.
TEST(FairExpectations, LongestRunChancesMatchTheSets)
{
    const AllSets& all = WalkAllSets();
    for (int longest = 1; longest <= 6; ++longest)
        EXPECT_NEAR(FairLongestRunChance(longest), Share(all.longestRun[static_cast<std::size_t>(longest)]), kClose)
            << "longest run " << longest;
    // No two consecutive: C(39, 6) / C(44, 6).
    EXPECT_NEAR(FairLongestRunChance(1), Choose(39, 6) / Choose(44, 6), kClose);
}

// One pair and one triple stand for all, since a fair draw favours none. A draw holds C(6, 2) = 15
// of the C(44, 2) = 946 pairs and C(6, 3) = 20 of the C(44, 3) = 13,244 triples.
TEST(FairExpectations, APairAndATripleAreHeldByTheirShareOfTheSets)
{
    const AllSets& all = WalkAllSets();
    EXPECT_NEAR(FairCombinationChance(CombinationSize::Pairs), Share(all.holdingOneAndTwo), kClose);
    EXPECT_NEAR(FairCombinationChance(CombinationSize::Triples), Share(all.holdingOneTwoAndThree), kClose);
    EXPECT_NEAR(FairCombinationChance(CombinationSize::Pairs), 15.0 / 946, kClose);
    EXPECT_NEAR(FairCombinationChance(CombinationSize::Triples), 20.0 / 13244, kClose);
}

// One number's drawings over a stretch are independent draws with chance p = 6/44, so
// every pattern of drawn and not drawn over a short stretch can be weighed by hand.
TEST(FairExpectations, GapRunsMatchEveryPatternOfAShortStretch)
{
    constexpr double p = 6.0 / 44;
    for (int draws = 1; draws <= 10; ++draws) {
        std::vector<double> expected(static_cast<std::size_t>(draws), 0);
        for (int pattern = 0; pattern < (1 << draws); ++pattern) {
            double weight = 1;
            for (int draw = 0; draw < draws; ++draw)
                weight *= (pattern >> draw & 1) != 0 ? p : 1 - p;
            int last = -1;
            for (int draw = 0; draw < draws; ++draw) {
                if ((pattern >> draw & 1) == 0)
                    continue;
                // A run needs a drawing at both ends, so the stretch before the first drawing
                // counts for nothing. The factor 44 adds up all numbers; expected counts add even
                // though numbers of one draw depend on each other. With two draws only the pattern
                // drawn, drawn counts: 44 · (6/44)^2 = 36/44 runs of length 0.
                if (last >= 0)
                    expected[static_cast<std::size_t>(draw - last - 1)] += 44 * weight;
                last = draw;
            }
        }
        for (int length = 0; length < draws; ++length)
            EXPECT_NEAR(FairGapRuns(draws, length), expected[static_cast<std::size_t>(length)], 1e-12)
                << draws << " draws, length " << length;
    }
}

TEST(FairExpectations, CombinationRanksNumberEveryPairAndTripleOnce)
{
    for (const CombinationSize size : {CombinationSize::Pairs, CombinationSize::Triples}) {
        // There are as many slots as combinations, so a 1 in each slot proves that the ranks run
        // from 0 without gaps or duplicates. A rank outside the table makes at() throw instead of
        // writing past the end.
        std::vector<int> seen(static_cast<std::size_t>(CombinationsOf(size)), 0);
        for (int a = 1; a <= 44; ++a)
            for (int b = a + 1; b <= 44; ++b) {
                if (size == CombinationSize::Pairs) {
                    const std::array<int, 2> pair{a, b};
                    ++seen.at(static_cast<std::size_t>(CombinationRank(pair)));
                    continue;
                }
                for (int c = b + 1; c <= 44; ++c) {
                    const std::array<int, 3> triple{a, b, c};
                    ++seen.at(static_cast<std::size_t>(CombinationRank(triple)));
                }
            }
        for (std::size_t rank = 0; rank < seen.size(); ++rank)
            ASSERT_EQ(seen[rank], 1) << "rank " << rank << " of size " << static_cast<int>(size);
    }
}

} // namespace
