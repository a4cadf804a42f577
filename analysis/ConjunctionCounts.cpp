#include "analysis/ConjunctionCounts.h"

#include "history/PeriodTables.h"

ConjunctionCounts ConjunctionCountsOf(const DrawHistory& history, int period, int tested)
{
    ConjunctionCounts result;
    if (period < kFirstPeriod || period > 5)
        return result;
    for (const DrawNumbers& draw : history.NewestDraws(PeriodDraws[static_cast<std::size_t>(period)])) {
        if (Contains(draw, tested))
            CountDraw(result.together, draw);
    }
    result.drawn = result.together[static_cast<std::size_t>(tested)];
    result.together[static_cast<std::size_t>(tested)] = 0;
    return result;
}
