#pragma once

#include "history/DrawHistory.h"

#include <array>
#include <cstdint>

// How many draws a number tends to skip: for every drawing of it inside the period,
// the run of draws without it that the drawing ended, plus the run still open at the
// newest draw, counted by run length. The 10 x 10 grid and the period titles are the
// skipping habit view's.

// Bin k counts runs of exactly k draws without the number; the last bin counts runs
// of 99 draws or more.
constexpr int kSkipBins = 100;
using SkipTable = std::array<int, kSkipBins>;

// The runs of `number` that drawings inside `timePeriod` (1..5: its length in draws,
// 6: every draw) ended, over the whole archive, and the open run when the newest draw
// lacks the number.
SkipTable CountSkips(const DrawHistory& history, int number, int timePeriod);
