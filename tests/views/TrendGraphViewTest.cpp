/*
 * Checks the graph that follows one number through the draws, from the draw chosen in the archives
 * onwards. The line starts at y = 220 and moves one pixel to the right a draw, down by 1 for a
 * miss and up by 6.33 for a hit. Tests press their way through the archives view to the graph,
 * then split the recorded red line into single steps and compare these with the history. Prepared
 * histories drive the line off the chart at the top and the bottom.
 */
#include "DateViewFixtures.h"
#include "history/DrawCalendar.h"
#include "windowing/CommandNumbers.h"
#include "windowing/ViewCodes.h"

#include <gtest/gtest.h>

namespace {

using namespace DateViewFixtures;

// One segment a draw, the diagonals of runs of misses split back into their steps.
std::vector<CanvasCall> TrendSegments(const RecordingCanvas& canvas)
{
    // The frame is red as well, but it is a box of width 3; the width of 4 belongs to the graph
    // line.
    return canvas.StepsOf(Colour::Red, 4);
}

TEST(TrendGraph, FromTheFirstDrawCoversTheWholeHistory)
{
    TestApplication test;
    Press(test, {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView});
    ASSERT_EQ(test.application->ViewState(), ViewCode::TrendGraph);
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_TRUE(paint.HasText(10, 5, "217  Draws", Colour::Purple));
    EXPECT_TRUE(paint.HasText(140, 5, "Wednesday March  8, 1995", Colour::Purple));
    EXPECT_TRUE(paint.HasText(140, 20, "Wednesday  April  2, 1997", Colour::Purple));
    EXPECT_TRUE(paint.HasText(610, 5, " 1", Colour::Blue));
    const auto segments = TrendSegments(paint);
    ASSERT_EQ(segments.size(), 217u);
    EXPECT_EQ(segments.front().x1, 7);
    EXPECT_EQ(segments.front().y1, 220);
    EXPECT_EQ(segments.front().x2, 8);
    // 217 steps of one pixel from x = 7 end at 224.
    EXPECT_EQ(segments.back().x2, 224);
    // Each segment goes on from where the last one ended, by +1 or -6.33 pixels.
    double level = 220.0;
    for (std::size_t draw = 0; draw < segments.size(); ++draw) {
        // The level is kept as a double and cut to whole pixels just for the comparison, so the
        // fractions of several hits add up: two hits from 220 give 207.34 and y = 207. Six hits
        // rise 37.98 pixels and 38 misses fall 38, so a number drawn in 6 of 44 draws stays about
        // level.
        level += Contains(test.State().history.ArchiveDraw(static_cast<int>(draw)), 1) ? -6.33 : 1.0;
        EXPECT_EQ(segments[draw].y2, static_cast<int>(level)) << "draw " << draw;
        if (draw > 0) {
            EXPECT_EQ(segments[draw].y1, segments[draw - 1].y2) << "draw " << draw;
        }
    }
}

TEST(TrendGraph, FromTheLastDrawIsOneSegment)
{
    struct Case {
        int testedNumber;
        int endY;
    };
    // Draw 216 is 15 18 20 41 43 44.
    for (const Case& c : {Case{1, 221}, Case{15, 213}}) {
        TestApplication test;
        test.State().TestedNumber = c.testedNumber;
        // LastDraw has to be pressed before the graph is opened, because the graph begins at the
        // draw selected in the archives.
        Press(test, {ButtonId::ArchivesAndTrend, ButtonId::LastDraw, ButtonId::OpenSubView});
        const RecordingCanvas& paint = test.windows.paint;
        EXPECT_TRUE(paint.HasText(10, 5, "1 Draw", Colour::Purple));
        const auto segments = TrendSegments(paint);
        ASSERT_EQ(segments.size(), 1u);
        EXPECT_EQ(Describe(segments[0]), "line (7,220)-(8," + std::to_string(c.endY) + ") width 4 red");
    }
}

TEST(TrendGraph, AtMost600DrawsAreGraphed)
{
    TestApplication test(DrawHistory::FromArchive(PlainDraws(700)));
    test.State().TestedNumber = 44; // never drawn: the line sinks one pixel a draw
    Press(test, {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView});
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_TRUE(paint.HasText(10, 5, "600  Draws", Colour::Purple));
    // Draws count from 0, so the 600th is number 599. The heading shows the date of that draw, not
    // of the last one in the history.
    const DrawDate last = DrawDateOf(599);
    EXPECT_TRUE(paint.HasText(140, 20,
                              std::string(last.weekday) + "  " + std::string(MonthNames[last.month]) + " "
                                  + (last.day < 10 ? " " : "") + std::to_string(last.day) + ", "
                                  + std::to_string(last.year),
                              Colour::Purple));
    // The line is cut where it leaves the chart area, less half its pen.
    const auto segments = TrendSegments(paint);
    ASSERT_FALSE(segments.empty());
    // The heading still speaks of 600 draws, but the line leaves the chart long before: at one
    // pixel a draw it is down at 391 after about 170 of them.
    EXPECT_EQ(segments.back().x2, 7 + 172);
    EXPECT_EQ(segments.back().y2, 391);
    for (const auto& segment : segments) {
        EXPECT_LE(segment.y1, 391);
        EXPECT_LE(segment.y2, 391);
    }
}

TEST(TrendGraph, ALineClimbingOutOfTheTopIsCut)
{
    TestApplication test(DrawHistory::FromArchive(PlainDraws(300)));
    // From 220 up to the limit at 5 there are 215 pixels, which 6.33 a draw uses up in about 34
    // draws.
    test.State().TestedNumber = 1; // drawn every time: 6.33 pixels up a draw
    Press(test, {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView});
    for (const auto& segment : TrendSegments(test.windows.paint)) {
        EXPECT_GE(segment.y1, 5);
        EXPECT_GE(segment.y2, 5);
    }
    // The bound of 40 leaves some room above those 34 steps, yet fails clearly if the 300 draws
    // were graphed without a cut.
    EXPECT_LT(TrendSegments(test.windows.paint).size(), 40u);
}

TEST(TrendGraph, GridAndLabels)
{
    TestApplication test;
    Press(test, {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView});
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_EQ(Describe(paint.Calls()[0]), "box (1,1)-(637,439) width 3 red");
    EXPECT_TRUE(paint.HasLine(10, 220, 610, 220, LineStyle::Solid, 1, Colour::Blue));
    EXPECT_TRUE(paint.HasText(624, 212, "0", Colour::Blue));
    // Each unit of the scale is 18 pixels, with plus above the zero line and minus below, so the
    // ninth lines are at y = 58 and 382. Labels start 8 pixels above their line, as 212 does for
    // 220.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_TRUE(paint.HasLine(8, 220 + 18 * k, 610, 220 + 18 * k, LineStyle::Dotted, 1, Colour::Yellow)) << k;
        EXPECT_TRUE(paint.HasLine(8, 220 - 18 * k, 610, 220 - 18 * k, LineStyle::Dotted, 1, Colour::Yellow)) << k;
        EXPECT_TRUE(paint.HasText(613, 212 - 18 * k, "+ " + std::to_string(k), Colour::Blue)) << k;
        EXPECT_TRUE(paint.HasText(616, 212 + 18 * k, "- " + std::to_string(k), Colour::Blue)) << k;
    }
}

TEST(TrendGraph, ChangingTheTestedNumberRepaints)
{
    TestApplication test;
    Press(test, {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView});
    const int before = test.windows.invalidations;
    Press(test, {ButtonId::NumberUp});
    EXPECT_EQ(test.State().TestedNumber, 2);
    // Here a new number invalidates the window once and is not drawn directly, so the label can be
    // checked only after another paint.
    EXPECT_EQ(test.windows.invalidations, before + 1);
    EXPECT_TRUE(test.PaintTop().HasText(610, 5, " 2", Colour::Blue));
}

} // namespace
