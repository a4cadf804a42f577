/*
 * Measures how many draws each number skips between two of its drawings and fits the lengths to
 * what fair draws give. CountGaps tallies the observed lengths, takes the expected ones from
 * FairGapRuns, and rescales a copy of them to the observed total before the fit.
 */
#include "analysis/GapLengths.h"

#include "analysis/FairChances.h"

#include <algorithm>
#include <array>
#include <cmath>

double FairGapRuns(int draws, int length)
{
    if (length < 0 || length > draws - 2)
        return 0;
    constexpr double kChance = static_cast<double>(kDrawnNumbers) / kHighestNumber;
    // A run is a drawing, then length misses, then a drawing, which fits at draws - length - 1
    // places: 10 draws leave 6 places for a length of 3.
    return kHighestNumber * (draws - length - 1) * kChance * kChance * std::pow(1 - kChance, length);
}

GapLengths CountGaps(std::span<const DrawNumbers> draws)
{
    GapLengths gaps;
    gaps.draws = static_cast<int>(draws.size());
    // The longest possible run lies between the first and last draw and skips draws - 2, so
    // lengths 0 up to that need draws - 1 elements.
    const auto lengths = static_cast<std::size_t>(std::max(0, gaps.draws - 1));
    gaps.runs.assign(lengths, 0);
    gaps.expected.assign(lengths, 0);
    std::array<int, kHighestNumber + 1> lastDrawn;
    lastDrawn.fill(-1);
    double totalLength = 0;
    for (int draw = 0; draw < gaps.draws; ++draw) {
        for (const int number : draws[static_cast<std::size_t>(draw)]) {
            int& last = lastDrawn[static_cast<std::size_t>(number)];
            // A number's first drawing closes no run, so the stretch before it is not counted, nor
            // is the one after its last.
            if (last >= 0) {
                ++gaps.runs[static_cast<std::size_t>(draw - last - 1)];
                ++gaps.totalRuns;
                totalLength += draw - last - 1;
            }
            last = draw;
        }
    }
    double fairRuns = 0;
    double fairLength = 0;
    for (std::size_t length = 0; length < lengths; ++length) {
        gaps.expected[length] = FairGapRuns(gaps.draws, static_cast<int>(length));
        fairRuns += gaps.expected[length];
        fairLength += gaps.expected[length] * static_cast<double>(length);
    }
    if (gaps.totalRuns > 0)
        gaps.meanLength = totalLength / gaps.totalRuns;
    if (fairRuns > 0)
        gaps.fairMeanLength = fairLength / fairRuns;
    // The runs' number is nearly fixed by the draws (every drawing but a number's first
    // ends one), so the test weighs how their lengths spread, not how many there are.
    std::vector<double> shape(gaps.expected);
    if (fairRuns > 0) {
        for (double& expected : shape)
            expected *= gaps.totalRuns / fairRuns;
    }
    gaps.fit = FitCategories(gaps.runs, shape);
    return gaps;
}
