/*
 * Flattens the newest draws into a list of marks.
 */
#include "analysis/PatternMarks.h"

PatternMarks PatternMarksOf(const DrawHistory& history, int indicated)
{
    PatternMarks marks{};
    std::size_t next = 0;
    int row = 0;
    for (const DrawNumbers& draw : history.NewestDraws(DrawHistory::kRecentRows)) {
        ++row;
        // Six marks a row fill the array exactly; row 2 starts at element 6.
        for (const int number : draw)
            marks[next++] = {row, number, number == indicated};
    }
    return marks;
}
