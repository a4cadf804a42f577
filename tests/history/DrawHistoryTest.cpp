/*
 * Checks that a DrawHistory keeps its two forms in step: the archive of all draws, indexed from 0,
 * and the recent rows 1 to 208 with the newest draw in row 208. StoreDraw on row 209 appends a
 * draw and moves the rows up by one, while a lower row corrects a draw in place. Most tests change
 * a history and then pass it to ExpectFormsAgree, which compares the forms row by row.
 */
#include "history/DrawHistory.h"
#include "history/TestDraws.h"

#include <gtest/gtest.h>

namespace {

// A history of n draws where draw d is recognisable by its first number.
std::vector<DrawNumbers> NumberedDraws(int count)
{
    std::vector<DrawNumbers> draws;
    draws.reserve(static_cast<std::size_t>(count));
    // The first number runs from 1 to 38 and stays below 39, so the six remain ascending. It
    // repeats after 38 draws, yet neighbouring draws differ, so a shift by one row shows.
    for (int index = 0; index < count; ++index)
        draws.push_back(Draw(1 + index % 38, 39, 40, 41, 42, 43));
    return draws;
}

// Asserts the mapping between the forms; call it after a change, since a stale row or archive
// entry shows up here.
void ExpectFormsAgree(const DrawHistory& history)
{
    const int total = history.TotalDraws();
    ASSERT_EQ(total, static_cast<int>(history.DrawArchive().size()));
    for (int row = 1; row <= 208; ++row) {
        // With 217 draws row 1 is archive draw 9 and row 208 is draw 216. Row 209, the place of
        // the next draw, must stay blank.
        const int index = total - 209 + row;
        EXPECT_EQ(history.RecentDraws()[row], history.ArchiveDraw(index)) << "row " << row;
    }
    EXPECT_EQ(history.RecentDraws()[209], DrawNumbers{});
}

TEST(DrawHistory, BuiltInHistoryIsConsistentAndValid)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    EXPECT_EQ(history.TotalDraws(), 217);
    for (int index = 0; index < 217; ++index)
        EXPECT_TRUE(IsValidDraw(history.ArchiveDraw(index))) << "draw " << index;
    // The rows hold archive draws 9..216.
    EXPECT_EQ(history.RecentDraws()[1], history.ArchiveDraw(9));
    EXPECT_EQ(history.RecentDraws()[208], history.ArchiveDraw(216));
    ExpectFormsAgree(history);
}

TEST(DrawHistory, BuiltInHistoryKeepsTheRecordedEnds)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    const struct {
        int index;
        DrawNumbers numbers;
    } cases[] = {
        {0, Draw(6, 8, 17, 19, 34, 41)},  {1, Draw(5, 8, 16, 33, 40, 44)},    {2, Draw(2, 5, 8, 16, 22, 25)},
        {214, Draw(2, 5, 9, 23, 32, 34)}, {215, Draw(4, 13, 23, 32, 34, 44)}, {216, Draw(15, 18, 20, 41, 43, 44)},
    };
    for (const auto& draw : cases)
        EXPECT_EQ(history.ArchiveDraw(draw.index), draw.numbers) << "draw " << draw.index;
}

// Sizes around whole multiples of the 208 rows, where an off-by-one in the rows'
// start would show first.
TEST(DrawHistory, RowsAreTheNewestDrawsBeforeAndAfterANewOne)
{
    // 208 is the smallest history, whose row 1 is archive draw 0. 9358 leaves room for exactly one
    // more draw below the limit of 9359, so StoreDraw still answers Stored.
    for (const int total : {208, 209, 217, 415, 416, 417, 9358}) {
        SCOPED_TRACE("total " + std::to_string(total));
        DrawHistory history = DrawHistory::FromArchive(NumberedDraws(total));
        EXPECT_EQ(history.RecentDraws()[1], history.ArchiveDraw(total - 208));
        ExpectFormsAgree(history);
        // Taken as a copy before the store, because the store moves this draw into row 1 and puts
        // another in row 2.
        const DrawNumbers oldRow2 = history.RecentDraws()[2];
        ASSERT_EQ(history.StoreDraw(209, Draw(1, 2, 3, 4, 5, 6)), StoreOutcome::Stored);
        EXPECT_EQ(history.TotalDraws(), total + 1);
        EXPECT_EQ(history.RecentDraws()[1], oldRow2);
        EXPECT_EQ(history.RecentDraws()[208], Draw(1, 2, 3, 4, 5, 6));
        ExpectFormsAgree(history);
    }
}

TEST(DrawHistory, NewDrawMovesEveryRowTowardsTheOldest)
{
    DrawHistory history = DrawHistory::BuiltIn();
    const DrawNumbers oldRow2 = history.RecentDraws()[2];
    history.StoreDraw(209, Draw(3, 12, 17, 25, 31, 40));
    EXPECT_EQ(history.TotalDraws(), 218);
    EXPECT_EQ(history.RecentDraws()[1], oldRow2);
    EXPECT_EQ(history.RecentDraws()[208], Draw(3, 12, 17, 25, 31, 40));
    EXPECT_EQ(history.ArchiveDraw(217), Draw(3, 12, 17, 25, 31, 40));
    // The draw pushed out of the rows stays in the archive.
    EXPECT_EQ(history.ArchiveDraw(9), DrawHistory::BuiltIn().ArchiveDraw(9));
    ExpectFormsAgree(history);
}

TEST(DrawHistory, CorrectingTheNewestDrawChangesBothForms)
{
    DrawHistory history = DrawHistory::BuiltIn();
    // Row 208 already holds a draw, so the total stays at 217.
    history.StoreDraw(208, Draw(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(history.TotalDraws(), 217);
    EXPECT_EQ(history.ArchiveDraw(216), Draw(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(history.RecentDraws()[208], Draw(1, 2, 3, 4, 5, 6));
    ExpectFormsAgree(history);
}

TEST(DrawHistory, CorrectingAnOldDrawChangesBothForms)
{
    DrawHistory history = DrawHistory::BuiltIn();
    // Row 1 stands for archive draw 217 - 209 + 1 = 9.
    history.StoreDraw(1, Draw(7, 8, 9, 10, 11, 12));
    EXPECT_EQ(history.ArchiveDraw(9), Draw(7, 8, 9, 10, 11, 12));
    ExpectFormsAgree(history);
}

} // namespace

namespace {

TEST(DrawHistory, NewestDrawsAreTheLastRecentRowsFromZero)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    const auto& recent = history.RecentDraws();
    // A count of 12 starts at row 209 - 12 = 197, and 208 starts at row 1.
    for (const int count : {1, 12, 104, 208}) {
        const auto newest = history.NewestDraws(count);
        ASSERT_EQ(newest.size(), static_cast<std::size_t>(count));
        EXPECT_EQ(newest.front(), recent[static_cast<std::size_t>(DrawHistory::kNextDrawRow - count)]) << count;
        EXPECT_EQ(newest.back(), history.ArchiveDraw(history.TotalDraws() - 1)) << count;
    }
}

} // namespace

#ifndef NDEBUG
namespace {

// The checked build (the sanitizer preset) stops at a broken precondition instead of
// writing past the rows.
TEST(DrawHistoryDeathTest, StoringOutsideTheRowsStopsACheckedBuild)
{
    // Row 210 is the first past the next-draw row. EXPECT_DEATH runs the statement in a child
    // process and matches the text against its error output.
    DrawHistory history = DrawHistory::BuiltIn();
    EXPECT_DEATH(history.StoreDraw(210, Draw(1, 2, 3, 4, 5, 6)), "a RecentDraws row 1..209");
}

} // namespace
#endif
