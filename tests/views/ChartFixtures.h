#pragma once

#include "history/DrawHistory.h"

#include <algorithm>
#include <array>
#include <vector>

// Small draw histories with chosen counts, for the chart tests.
namespace ChartFixtures {

// Per number 1..44, how many of a stretch's draws contain it; element 0 unused.
using NumberCounts = std::array<int, 45>;

// draws draws in which each number n occurs counts[n] times. The counts must add up
// to 6 * draws and none may exceed draws: the numbers are dealt out in turn, so the
// copies of one number land in different draws.
inline std::vector<DrawNumbers> DrawsWithCounts(const NumberCounts& counts, int draws)
{
    std::vector<DrawNumbers> result(static_cast<std::size_t>(draws));
    int dealt = 0;
    for (int number = 1; number <= 44; ++number) {
        for (int copy = 0; copy < counts[static_cast<std::size_t>(number)]; ++copy, ++dealt)
            result[static_cast<std::size_t>(dealt % draws)][static_cast<std::size_t>(dealt / draws)]
                = static_cast<std::uint8_t>(number);
    }
    for (auto& draw : result)
        std::sort(draw.begin(), draw.end());
    return result;
}

// Counts with the given values for the given numbers and fill for the others.
inline NumberCounts Counts(int fill, std::initializer_list<std::pair<int, int>> chosen = {})
{
    NumberCounts counts{};
    for (int number = 1; number <= 44; ++number)
        counts[static_cast<std::size_t>(number)] = fill;
    for (const auto& [number, count] : chosen)
        counts[static_cast<std::size_t>(number)] = count;
    return counts;
}

inline void Append(std::vector<DrawNumbers>& draws, const std::vector<DrawNumbers>& more)
{
    draws.insert(draws.end(), more.begin(), more.end());
}

// The same draw repeated, to fill a history up to the rows a test looks at.
inline std::vector<DrawNumbers> Repeated(const DrawNumbers& draw, int count)
{
    return std::vector<DrawNumbers>(static_cast<std::size_t>(count), draw);
}

// A history of exactly 208 draws, so RecentDraws row i holds draw i - 1.
inline DrawHistory TwoYears(std::vector<DrawNumbers> draws)
{
    return DrawHistory::FromArchive(std::move(draws));
}

} // namespace ChartFixtures
