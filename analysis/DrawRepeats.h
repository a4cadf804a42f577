#pragma once

#include "analysis/CategoryFit.h"
#include "analysis/FairChances.h"

#include <span>

// The numbers each draw shares with the draw before it: the draws sharing k = 0..6
// against the fair C(6,k)·C(38,6−k)/C(44,6), and their fit. The layout is the report's.
struct DrawRepeats {
    DrawnCounts draws{}; // by numbers shared with the draw before
    DrawnExpectation expected{};
    CategoryFit fit;
};

// Every draw but the first is weighed against the one before it, so a stretch that
// should weigh its own first draw starts one draw earlier.
DrawRepeats CountRepeats(std::span<const DrawNumbers> draws);
