/*
 * Checks the record of which parts of the canvas were drawn on, kept in tiles of 4 by 4 pixels, so
 * a query answers for the whole tile around a pixel. Table cases run in a fixed order of clear,
 * mark, unmark and query. The later tests cover forgetting marks and the two-stage path in which a
 * mark is first noted as a rectangle and then taken into the tiles.
 */
#include "render/DrawnTiles.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case {
    const char* name;
    std::vector<QRect> marked;
    std::vector<QRect> unmarked; // after the marks
    std::vector<QRect> reported; // must be reported as marked
    std::vector<QRect> clear;    // must be reported as clear
};

QString Describe(const QRect& area)
{
    return QStringLiteral("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

TEST(DrawnTiles, ReportsEveryDrawnPixelAndOnlyTheTilesAroundIt)
{
    // Marks round outwards and unmarks round inwards. Pixel 10,10 lies in the tile 8 to 11, so 8,8
    // reads as marked and 12,10 as clear; unmarking 2 to 31 clears just the tiles from 4 to 31.
    // Areas off the canvas are pulled to its edge, so a draw at x 650 marks the last column of
    // tiles, 636 to 639.
    const std::vector<Case> cases = {
        {"nothing drawn", {}, {}, {}, {QRect(0, 0, kCanvasWidth, kCanvasHeight)}},
        {"one pixel",
         {QRect(10, 10, 1, 1)},
         {},
         {QRect(10, 10, 1, 1), QRect(8, 8, 1, 1), QRect(0, 0, 20, 20)},
         {QRect(12, 10, 5, 5), QRect(10, 12, 1, 1), QRect(7, 7, 1, 1)}},
        {"across the words of a row of tiles",
         {QRect(255, 3, 2, 1)},
         {},
         {QRect(252, 0, 1, 1), QRect(259, 3, 1, 1)},
         {QRect(251, 0, 1, 4), QRect(260, 0, 100, 4), QRect(255, 4, 2, 1)}},
        {"the last column and row",
         {QRect(639, 440, 1, 1)},
         {},
         {QRect(636, 440, 4, 1)},
         {QRect(635, 440, 1, 1), QRect(639, 439, 1, 1)}},
        {"a draw off the canvas marks its edge",
         {QRect(650, -20, 10, 25)},
         {},
         {QRect(638, 0, 1, 1), QRect(636, 4, 1, 1), QRect(700, -5, 3, 3)},
         {QRect(635, 0, 1, 8), QRect(600, 8, 40, 1)}},
        {"a tall line",
         {QRect(100, 5, 2, 400)},
         {},
         {QRect(103, 4, 1, 1), QRect(100, 406, 4, 1)},
         {QRect(95, 0, 1, 441), QRect(104, 0, 1, 441), QRect(100, 408, 2, 2)}},
        {"a filled interior clears the tiles wholly inside it",
         {QRect(0, 0, 40, 40)},
         {QRect(2, 2, 30, 30)},
         {QRect(3, 10, 1, 1), QRect(10, 3, 1, 1), QRect(32, 10, 1, 1), QRect(10, 32, 1, 1)},
         {QRect(4, 4, 28, 28)}},
        {"an interior smaller than a tile clears nothing",
         {QRect(0, 0, 40, 40)},
         {QRect(5, 5, 3, 3)},
         {QRect(5, 5, 3, 3)},
         {}},
        {"an interior over whole tiles clears all of them",
         {QRect(0, 0, 40, 40)},
         {QRect(0, 0, 40, 40)},
         {},
         {QRect(0, 0, 40, 40)}},
    };
    for (const Case& c : cases) {
        DrawnTiles tiles;
        tiles.Clear();
        for (const QRect& area : c.marked)
            tiles.Mark(area);
        for (const QRect& area : c.unmarked)
            tiles.Unmark(area);
        for (const QRect& area : c.reported)
            EXPECT_TRUE(tiles.AnyMarked(area)) << c.name << ": " << Describe(area).toStdString();
        for (const QRect& area : c.clear)
            EXPECT_FALSE(tiles.AnyMarked(area)) << c.name << ": " << Describe(area).toStdString();
    }
}

TEST(DrawnTiles, ClearForgetsEveryMark)
{
    DrawnTiles tiles;
    tiles.Mark(QRect(0, 0, kCanvasWidth, kCanvasHeight));
    ASSERT_TRUE(tiles.AnyMarked(QRect(320, 200, 1, 1)));
    tiles.Clear();
    EXPECT_FALSE(tiles.AnyMarked(QRect(0, 0, kCanvasWidth, kCanvasHeight)));
}

} // namespace

namespace {

TEST(DrawnTiles, MarksNotedSinceTheLastTakeInAreKeptApart)
{
    DrawnTiles tiles;
    const QRect before(10, 10, 5, 5);
    const QRect since(100, 50, 30, 2);
    const QRect alsoSince(90, 60, 3, 3);
    tiles.Mark(before);
    // Moves the first mark into the tiles, so the two later marks start a new noted rectangle.
    tiles.TakeInNoted();
    tiles.Mark(since);
    tiles.Mark(alsoSince);
    // This check and the AnyTileMarked ones must come before AnyMarked, which takes the noted
    // marks in and empties the noted area. The union here is 90,50 40x13, one rectangle around two
    // separate marks.
    EXPECT_EQ(tiles.NotedArea(), since | alsoSince);
    EXPECT_TRUE(tiles.AnyTileMarked(before));
    EXPECT_FALSE(tiles.AnyTileMarked(since));
    EXPECT_TRUE(tiles.AnyMarked(since));
    EXPECT_TRUE(tiles.NotedArea().isEmpty());
}

} // namespace
