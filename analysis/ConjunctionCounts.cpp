/*
 * Tallies only the period's draws that contain the tested number.
 */
#include "analysis/ConjunctionCounts.h"

#include "history/Period.h"

ConjunctionCounts ConjunctionCountsOf(const DrawHistory& history, int period, int tested)
{
    ConjunctionCounts result;
    if (period < kFirstPeriod || period > kLastRecentPeriod)
        return result;
    for (const DrawNumbers& draw : history.NewestDraws(PeriodDraws(period))) {
        if (Contains(draw, tested))
            CountDraw(result.together, draw);
    }
    // Every counted draw holds the tested number, so its own element is the draw total; read it
    // before the reset.
    result.drawn = result.together[static_cast<std::size_t>(tested)];
    result.together[static_cast<std::size_t>(tested)] = 0;
    return result;
}
