#include "analysis/PeriodCounts.h"

#include "history/PeriodTables.h"

DrawCountTable PeriodCounts(const DrawHistory& history, int period)
{
    DrawCountTable counts{};
    if (period < kFirstPeriod || period > 5)
        return counts;
    for (const DrawNumbers& draw : history.NewestDraws(PeriodDraws[static_cast<std::size_t>(period)]))
        CountDraw(counts, draw);
    return counts;
}
