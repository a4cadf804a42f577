#pragma once

#include "analysis/CategoryFit.h"
#include "analysis/FairChances.h"

#include <array>
#include <span>

// The numbers each draw holds of each decade, 1–9, 10–19, 20–29, 30–39 and 40–44:
// per decade, the draws holding 0..6 of its numbers against the hypergeometric chance
// of the decade's size, each decade's fit, and the smallest of the five p-values
// corrected for the five tested. The layout is the report's.
struct Decade {
    int lowest = 0;
    int highest = 0;
    constexpr int Size() const { return highest - lowest + 1; }
};

inline constexpr std::array<Decade, 5> kDecades = {{{1, 9}, {10, 19}, {20, 29}, {30, 39}, {40, 44}}};

struct DecadeCounts {
    Decade decade;
    DrawnCounts draws{};
    DrawnExpectation expected{};
    int numbers = 0; // the decade's numbers drawn in all the draws
    CategoryFit fit;
};

struct DecadeGroups {
    std::array<DecadeCounts, kDecades.size()> decades;
    std::optional<double> smallestCorrected; // none when a decade's draws are too few
};

DecadeGroups CountDecades(std::span<const DrawNumbers> draws);
