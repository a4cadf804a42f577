#pragma once

#include "analysis/CategoryFit.h"
#include "analysis/FairChances.h"

#include <span>

// How the draws split between odd and even numbers, and between low (1..22) and high
// (23..44) ones: the draws with k odd (or low) numbers for k = 0..6, and their fit to the
// hypergeometric C(22,k)·C(22,6−k)/C(44,6) of a fair draw. The layout is the report's.
enum class BalanceSide : std::uint8_t { Odd, Low };

constexpr int kBalanceHalf = kHighestNumber / 2;

struct BalanceCounts {
    BalanceSide side = BalanceSide::Odd;
    DrawnCounts draws{};         // by how many of the side's numbers a draw holds
    DrawnExpectation expected{}; // what fair draws give of each
    CategoryFit fit;
};

BalanceCounts CountBalance(std::span<const DrawNumbers> draws, BalanceSide side);
