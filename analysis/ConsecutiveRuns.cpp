/*
 * Sorts draws by their longest run of consecutive numbers and compares the tally with exact fair
 * chances. SetsWithRunsUpTo counts the possible sets by stepping through the numbers,
 * FairLongestRunChance subtracts two such counts, and CountRuns passes observed and expected
 * tallies to FitCategories.
 */
#include "analysis/ConsecutiveRuns.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace {

// The sets of six numbers of 1..44 whose runs are all at most `limit` long.
double SetsWithRunsUpTo(int limit)
{
    // ways[chosen][run]: sets of `chosen` numbers among those seen so far, ending in a
    // run of `run` chosen numbers (0: the last number seen was not chosen).
    using Row = std::array<double, kDrawnNumbers + 1>;
    std::array<Row, kDrawnNumbers + 1> ways{};
    ways[0][0] = 1;
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        std::array<Row, kDrawnNumbers + 1> next{};
        for (std::size_t chosen = 0; chosen <= kDrawnNumbers; ++chosen) {
            for (std::size_t run = 0; run <= kDrawnNumbers; ++run) {
                const double sets = ways[chosen][run];
                if (sets == 0)
                    continue;
                // A set either omits this number, which resets its run to 0, or takes it, which
                // lengthens set and run by one; a run already at the limit can only omit it.
                next[chosen][0] += sets;
                if (chosen < kDrawnNumbers && static_cast<int>(run) < limit)
                    next[chosen + 1][run + 1] += sets;
            }
        }
        ways = next;
    }
    double sets = 0;
    for (const double endingInRun : ways[kDrawnNumbers])
        sets += endingInRun;
    return sets;
}

} // namespace

double FairLongestRunChance(int longest)
{
    assert(longest >= 1 && longest <= kDrawnNumbers && "a run of 1..6 numbers");
    // Sets with a longest run of exactly 3 are those with runs up to 3 less those with runs up to
    // 2. For 1 the subtracted count is 0, since a limit of 0 lets no number be chosen.
    return (SetsWithRunsUpTo(longest) - SetsWithRunsUpTo(longest - 1)) / Choose(kHighestNumber, kDrawnNumbers);
}

int LongestRunOf(const DrawNumbers& draw)
{
    int longest = 1;
    int run = 1;
    for (std::size_t place = 1; place < draw.size(); ++place) {
        // Needs the draw in ascending order: 5 6 9 10 11 20 gives the runs 1 2 1 2 3 1, so the
        // longest is 3.
        run = draw[place] == draw[place - 1] + 1 ? run + 1 : 1;
        longest = std::max(longest, run);
    }
    return longest;
}

ConsecutiveRuns CountRuns(std::span<const DrawNumbers> draws)
{
    ConsecutiveRuns runs;
    for (const DrawNumbers& draw : draws)
        ++runs.draws[static_cast<std::size_t>(LongestRunOf(draw))];
    for (int longest = 1; longest <= kDrawnNumbers; ++longest)
        runs.expected[static_cast<std::size_t>(longest)] =
            static_cast<double>(draws.size()) * FairLongestRunChance(longest);
    runs.fit = FitCategories(std::span(runs.draws).subspan(1), std::span(runs.expected).subspan(1));
    return runs;
}
