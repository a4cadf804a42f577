/*
 * Walks the archive once and bins the runs of draws without a number. It starts at draw 0 even for
 * a short period, so a run that began before the period keeps its full length.
 */
#include "analysis/SkipTable.h"

#include "history/Period.h"

namespace {

int PeriodLength(const DrawHistory& history, int timePeriod)
{
    if (timePeriod >= kFirstPeriod && timePeriod <= kLastRecentPeriod)
        return PeriodDraws(timePeriod);
    return history.TotalDraws();
}

void CountRun(SkipTable& counts, int run)
{
    const int bin = run < kSkipBins - 1 ? run : kSkipBins - 1;
    ++counts[static_cast<std::size_t>(bin)];
}

} // namespace

SkipTable CountSkips(const DrawHistory& history, int number, int timePeriod)
{
    SkipTable counts{};
    const int newest = history.TotalDraws() - 1;
    const int periodLength = PeriodLength(history, timePeriod);
    // The draw after the previous drawing of the number: where the current run began.
    int restart = 0;
    for (int index = 0; index <= newest; ++index) {
        if (!Contains(history.ArchiveDraw(index), number))
            continue;
        const int run = index - restart;
        restart = index + 1;
        // With newest 999 and a length of 26, drawings at 974..999 count.
        if (index > newest - periodLength)
            CountRun(counts, run);
    }
    // False when the newest draw held the number, so no open run of 0 is counted.
    if (restart < newest + 1)
        CountRun(counts, newest + 1 - restart);
    return counts;
}
