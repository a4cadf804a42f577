#pragma once

#include "history/DrawNumbers.h"

#include <array>
#include <cstdint>

// How many of some draws contain each number 1..44, and the largest and smallest of
// those counts. Which draws are counted is up to the analysis that fills the table;
// how tall a count is drawn is up to the chart.
using DrawCountTable = std::array<int, kHighestNumber + 1>; // element 0 unused

// Adds one to the count of each of the draw's numbers. Inline and unrolled: the charts
// that count from the first draw call it for every draw of the history.
inline void CountDraw(DrawCountTable& counts, const DrawNumbers& draw)
{
    static_assert(std::tuple_size_v<DrawNumbers> == 6);
    ++counts[draw[0]];
    ++counts[draw[1]];
    ++counts[draw[2]];
    ++counts[draw[3]];
    ++counts[draw[4]];
    ++counts[draw[5]];
}

// The largest and smallest count, found with strict comparisons from the start
// values 1 and 32000; so a table of all-zero counts still has a range of 1.
struct CountExtremes {
    int largest = 1;
    int smallest = 32000;
};

// skipped: a number left out of the comparison, 0 for none.
CountExtremes FindExtremes(const DrawCountTable& counts, int skipped = 0);
