#pragma once

#include "history/DrawHistory.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <vector>

// A history of `total` fair draws from a seeded shuffle, six distinct numbers each, for
// the benchmarks of the statistics, whose work depends on how the numbers fall.
inline DrawHistory FairHistory(int total)
{
    std::mt19937 engine(9000);
    std::array<std::uint8_t, kHighestNumber> pool{};
    std::iota(pool.begin(), pool.end(), std::uint8_t{1});
    std::vector<DrawNumbers> draws(static_cast<std::size_t>(total));
    for (auto& draw : draws) {
        std::shuffle(pool.begin(), pool.end(), engine);
        std::copy_n(pool.begin(), draw.size(), draw.begin());
        std::sort(draw.begin(), draw.end());
    }
    return DrawHistory::FromArchive(std::move(draws));
}
