#include "analysis/PatternMarks.h"

PatternMarks PatternMarksOf(const DrawHistory& history, int indicated)
{
    PatternMarks marks{};
    std::size_t next = 0;
    const auto& recent = history.RecentDraws();
    for (int row = 1; row <= DrawHistory::kRingSlots; ++row) {
        for (const int number : recent[static_cast<std::size_t>(row)])
            marks[next++] = {row, number, number == indicated};
    }
    return marks;
}
