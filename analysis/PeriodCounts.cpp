/*
 * Tallies the newest draws that one recent period covers.
 */
#include "analysis/PeriodCounts.h"

#include "history/Period.h"

DrawCountTable PeriodCounts(const DrawHistory& history, int period)
{
    DrawCountTable counts{};
    // Tested first, so PeriodDraws is asked only about recent periods.
    if (period < kFirstPeriod || period > kLastRecentPeriod)
        return counts;
    for (const DrawNumbers& draw : history.NewestDraws(PeriodDraws(period)))
        CountDraw(counts, draw);
    return counts;
}
