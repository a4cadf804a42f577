/*
 * Scans the counts for their extremes, optionally leaving one number out.
 */
#include "analysis/DrawCountTable.h"

CountExtremes FindExtremes(const DrawCountTable& counts, int skipped)
{
    CountExtremes extremes;
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        if (number == skipped)
            continue;
        const int count = counts[static_cast<std::size_t>(number)];
        // Two separate tests: if all counts are 7, the first must set both extremes.
        if (count > extremes.largest)
            extremes.largest = count;
        if (count < extremes.smallest)
            extremes.smallest = count;
    }
    return extremes;
}
