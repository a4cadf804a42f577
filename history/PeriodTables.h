#pragma once

#include <array>
#include <cstdint>

// The stretches of RecentDraws that a TimePeriod p covers: rows PeriodStart[p]..208.
// Period 6 ("Since March 8, 1995") starts past the last row, so a walk over
// RecentDraws covers no draw; the whole history is read from the archive instead.
// PeriodDraws and PeriodHalf are defined for p = 1..5 only.
constexpr int kFirstPeriod = 1;
constexpr int kLastPeriod = 6;

constexpr std::array<std::uint8_t, 7> PeriodStart = {0, 1, 105, 157, 183, 197, 209};
constexpr std::array<std::uint8_t, 6> PeriodDraws = {0, 208, 104, 52, 26, 12};
constexpr std::array<std::uint8_t, 6> PeriodHalf = {0, 104, 52, 26, 13, 6};
