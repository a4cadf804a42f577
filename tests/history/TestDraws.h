#pragma once

#include "history/DrawNumbers.h"

#include <cstdint>

// A draw from six computed numbers, for fixture histories.
inline DrawNumbers Draw(int a, int b, int c, int d, int e, int f)
{
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
            static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(e), static_cast<std::uint8_t>(f)};
}
