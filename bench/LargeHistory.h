#pragma once

#include "history/DrawHistory.h"

#include <cstdint>
#include <vector>

// The built-in draws, then made-up ones up to `total` draws: a history as large as years
// of draws, for the benchmarks of what grows with it.
inline DrawHistory LargeHistory(int total)
{
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    std::vector<DrawNumbers> draws(builtIn.DrawArchive().begin(), builtIn.DrawArchive().end());
    for (int index = static_cast<int>(draws.size()); index < total; ++index) {
        const auto first = static_cast<std::uint8_t>(index % 38 + 1);
        draws.push_back({first, static_cast<std::uint8_t>(first + 1), 40, 41, 42, 44});
    }
    return DrawHistory::FromArchive(std::move(draws));
}
