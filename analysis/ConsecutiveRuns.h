#pragma once

#include "analysis/CategoryFit.h"
#include "analysis/FairChances.h"

#include <span>

// Runs of consecutive numbers in a draw (17 18 19 is a run of three): the draws by the
// longest run they hold, 1 (no two consecutive numbers) to 6, against the exact chance
// of each in a fair draw; the share without a consecutive pair is C(39,6)/C(44,6). The
// layout is the report's.
struct ConsecutiveRuns {
    DrawnCounts draws{};         // by longest run 1..6; element 0 unused, always 0
    DrawnExpectation expected{}; // what fair draws give of each
    CategoryFit fit;
};

// The chance that a fair draw's longest run is exactly `longest` (1..6), counted over
// the numbers 1..44 by how many are chosen and how long the run at the end is.
double FairLongestRunChance(int longest);

int LongestRunOf(const DrawNumbers& draw);

ConsecutiveRuns CountRuns(std::span<const DrawNumbers> draws);
