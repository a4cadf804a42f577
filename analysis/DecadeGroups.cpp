/*
 * Counts for each decade how many of its numbers every draw holds, fits that tally to the
 * hypergeometric counts, and corrects the smallest p-value for the number of decades tested.
 */
#include "analysis/DecadeGroups.h"

#include <vector>

DecadeGroups CountDecades(std::span<const DrawNumbers> draws)
{
    DecadeGroups groups;
    std::vector<double> pValues;
    for (std::size_t group = 0; group < kDecades.size(); ++group) {
        DecadeCounts& counts = groups.decades[group];
        counts.decade = kDecades[group];
        for (const DrawNumbers& draw : draws) {
            int inDecade = 0;
            for (const int number : draw)
                inDecade += number >= counts.decade.lowest && number <= counts.decade.highest ? 1 : 0;
            ++counts.draws[static_cast<std::size_t>(inDecade)];
            counts.numbers += inDecade;
        }
        counts.expected = FairGroupCounts(counts.decade.Size(), static_cast<int>(draws.size()));
        counts.fit = FitCategories(counts.draws, counts.expected);
        if (counts.fit.pValue)
            pValues.push_back(*counts.fit.pValue);
    }
    // SmallestCorrected multiplies by the number of p-values it receives, so a decade without one
    // would make the correction too small.
    if (pValues.size() == kDecades.size())
        groups.smallestCorrected = SmallestCorrected(pValues);
    return groups;
}
