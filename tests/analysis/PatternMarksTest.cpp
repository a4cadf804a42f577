/*
 * Checks the list of marks for the recent draws, six marks to a draw, with the tested number
 * flagged as indicated.
 */
#include "analysis/PatternMarks.h"
#include "support/ChartFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;

TEST(PatternMarks, OneMarkPerNumberOfEveryRecentDrawOldestFirst)
{
    const PatternMarks marks = PatternMarksOf(MarkedEnds(), 7);
    // Row 1 holds 7..12, row 208 holds 7 and 13..17.
    EXPECT_EQ(marks.front().row, 1);
    EXPECT_EQ(marks.front().number, 7);
    EXPECT_TRUE(marks.front().indicated);
    EXPECT_EQ(marks[1].number, 8);
    EXPECT_FALSE(marks[1].indicated);
    // Marks 0 to 5 belong to row 1, so index 6 opens row 2.
    EXPECT_EQ(marks[6].row, 2);
    EXPECT_EQ(marks[6].number, 1);
    EXPECT_EQ(marks.back().row, 208);
    EXPECT_EQ(marks.back().number, 17);
    int indicated = 0;
    for (const PatternMark& mark : marks)
        indicated += mark.indicated ? 1 : 0;
    EXPECT_EQ(indicated, 2);
}

} // namespace
