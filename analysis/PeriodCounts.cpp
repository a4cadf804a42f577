#include "analysis/PeriodCounts.h"

#include "history/PeriodTables.h"

DrawCountTable PeriodCounts(const DrawHistory& history, int period)
{
    DrawCountTable counts{};
    if (period < kFirstPeriod || period > 5)
        return counts;
    const auto& recent = history.RecentDraws();
    for (int row = PeriodStart[static_cast<std::size_t>(period)]; row <= DrawHistory::kRingSlots; ++row)
        CountDraw(counts, recent[static_cast<std::size_t>(row)]);
    return counts;
}
