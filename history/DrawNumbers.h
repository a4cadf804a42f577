#pragma once

#include <array>
#include <cstdint>

// The six numbers of one draw, ascending and distinct, each 1..44. A 0 marks an
// empty place; it occurs only in the next-draw row and in an entry being edited.
using DrawNumbers = std::array<std::uint8_t, 6>;

// A draw's DrawIndex is its position counted from the first draw (Wednesday March 8,
// 1995): even indices are Wednesday draws, odd ones Saturday draws.

constexpr int kLowestNumber = 1;
constexpr int kHighestNumber = 44;

// True when the six values are a complete stored draw: ascending, distinct, 1..44.
constexpr bool IsValidDraw(const DrawNumbers& numbers)
{
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        if (numbers[place] < kLowestNumber || numbers[place] > kHighestNumber)
            return false;
        if (place > 0 && numbers[place] <= numbers[place - 1])
            return false;
    }
    return true;
}

constexpr bool Contains(const DrawNumbers& numbers, int number)
{
    for (auto value : numbers) {
        if (value == number)
            return true;
    }
    return false;
}
