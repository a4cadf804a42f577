#include "analysis/ConjunctionCounts.h"

#include "history/PeriodTables.h"

ConjunctionCounts ConjunctionCountsOf(const DrawHistory& history, int period, int tested)
{
    ConjunctionCounts result;
    if (period < kFirstPeriod || period > 5)
        return result;
    const auto& recent = history.RecentDraws();
    for (int row = PeriodStart[static_cast<std::size_t>(period)]; row <= DrawHistory::kRingSlots; ++row) {
        const DrawNumbers& draw = recent[static_cast<std::size_t>(row)];
        if (Contains(draw, tested))
            CountDraw(result.together, draw);
    }
    result.drawn = result.together[static_cast<std::size_t>(tested)];
    result.together[static_cast<std::size_t>(tested)] = 0;
    return result;
}
