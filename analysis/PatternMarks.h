#pragma once

#include "history/DrawHistory.h"

#include <array>

// Which numbers each of the newest 208 draws holds, as one mark per number and draw,
// the indicated number's marks told apart. Where a mark stands and which row a click
// chooses is the patterns view's.
struct PatternMark {
    int row = 0;    // RecentDraws row 1..208, the oldest first
    int number = 0; // 1..44
    bool indicated = false;
};

constexpr std::size_t kPatternMarks = static_cast<std::size_t>(DrawHistory::kRecentRows) * 6;
using PatternMarks = std::array<PatternMark, kPatternMarks>;

// Row by row, each draw's numbers in their order.
PatternMarks PatternMarksOf(const DrawHistory& history, int indicated);
