/*
 * Tallies how many numbers each draw shares with its predecessor and fits the tally to fair
 * chances, the predecessor's six numbers being the group.
 */
#include "analysis/DrawRepeats.h"

DrawRepeats CountRepeats(std::span<const DrawNumbers> draws)
{
    DrawRepeats repeats;
    for (std::size_t draw = 1; draw < draws.size(); ++draw) {
        int shared = 0;
        for (const int number : draws[draw])
            shared += Contains(draws[draw - 1], number) ? 1 : 0;
        ++repeats.draws[static_cast<std::size_t>(shared)];
    }
    // n draws give n - 1 comparisons; an empty stretch gives 0 rather than -1.
    const int weighed = draws.empty() ? 0 : static_cast<int>(draws.size()) - 1;
    repeats.expected = FairGroupCounts(kDrawnNumbers, weighed);
    repeats.fit = FitCategories(repeats.draws, repeats.expected);
    return repeats;
}
