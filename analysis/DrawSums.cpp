/*
 * Bins the sums of the draws and weighs them against the exact distribution of such sums in fair
 * draws. FairSumChances builds that distribution on its first call and returns the same table
 * afterwards. SumDraws lays out the bins first, because the expected counts and the draws are then
 * both added to them by index, and fits them last.
 */
#include "analysis/DrawSums.h"

#include "analysis/FairChances.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

const std::vector<double>& FairSumChances()
{
    static const std::vector<double> chances = [] {
        // ways[chosen][sum]: the sets of `chosen` numbers among those seen so far with that sum.
        std::array<std::vector<double>, kDrawnNumbers + 1> ways;
        for (auto& row : ways)
            row.assign(kHighestSum + 1, 0);
        ways[0][0] = 1;
        for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
            // Runs downward so that the row for chosen - 1 does not yet include this number when
            // it is read; running upward would let a set hold the same number twice.
            for (int chosen = kDrawnNumbers; chosen >= 1; --chosen) {
                for (int sum = kHighestSum; sum >= number; --sum)
                    ways[static_cast<std::size_t>(chosen)][static_cast<std::size_t>(sum)] +=
                        ways[static_cast<std::size_t>(chosen - 1)][static_cast<std::size_t>(sum - number)];
            }
        }
        const double sets = Choose(kHighestNumber, kDrawnNumbers);
        std::vector<double> result;
        for (int sum = kLowestSum; sum <= kHighestSum; ++sum)
            result.push_back(ways[kDrawnNumbers][static_cast<std::size_t>(sum)] / sets);
        return result;
    }();
    return chances;
}

int SumOf(const DrawNumbers& draw)
{
    int sum = 0;
    for (const int number : draw)
        sum += number;
    return sum;
}

DrawSums SumDraws(std::span<const DrawNumbers> draws, int binWidth)
{
    assert(binWidth >= 1 && binWidth <= kHighestSum - kLowestSum + 1 && "a bin width of 1..229");
    DrawSums sums;
    sums.binWidth = binWidth;
    sums.draws = static_cast<int>(draws.size());
    const int firstBin = kLowestSum / binWidth;
    // The ends are cut to sums that can occur: a width of 10 starts with bin 2 as 21..29 and ends
    // with bin 24 as 240..249.
    for (int bin = firstBin; bin <= kHighestSum / binWidth; ++bin)
        sums.bins.push_back(
            {std::max(kLowestSum, bin * binWidth), std::min(kHighestSum, bin * binWidth + binWidth - 1)});
    const std::vector<double>& chances = FairSumChances();
    for (int sum = kLowestSum; sum <= kHighestSum; ++sum)
        sums.bins[static_cast<std::size_t>(sum / binWidth - firstBin)].expected +=
            sums.draws * chances[static_cast<std::size_t>(sum - kLowestSum)];
    double total = 0;
    double squares = 0;
    for (const DrawNumbers& draw : draws) {
        const int sum = SumOf(draw);
        // At a width of 10 a sum of 135 falls in element 13 - 2 = 11, the bin 130..139.
        ++sums.bins[static_cast<std::size_t>(sum / binWidth - firstBin)].draws;
        total += sum;
        squares += static_cast<double>(sum) * sum;
    }
    if (sums.draws > 0) {
        sums.mean = total / sums.draws;
        // Rounding can leave this difference slightly below zero when the sums are nearly equal,
        // and its root would then be NaN.
        sums.spread = std::sqrt(std::max(0.0, squares / sums.draws - sums.mean * sums.mean));
    }
    std::vector<int> observed;
    std::vector<double> expected;
    for (const SumBin& bin : sums.bins) {
        observed.push_back(bin.draws);
        expected.push_back(bin.expected);
    }
    sums.fit = FitCategories(observed, expected);
    return sums;
}
