/*
 * Checks that the image a frame keeps after clicks and menu choices is the one a fresh paint of
 * the same state gives, so that no mark, digit or title of an earlier state stays behind. The
 * exact pixel checks beside it pin down positions and colours, which both paints could get wrong
 * alike.
 */
#include "frame/RunningFrame.h"
#include "views/PatternsView.h"
#include "windowing/CommandNumbers.h"

#include <gtest/gtest.h>

#include <QImage>

#include <string>

namespace {

// Empty when the two images agree inside `area`, otherwise the first pixel where they do not.
std::string FirstDifference(const QImage& shown, const QImage& expected,
                            QRect area = QRect(0, 0, kCanvasWidth, kCanvasHeight))
{
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=. Rows
    // come first, so the pixel reported is the leftmost one of the topmost row that differs.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shown.pixel(x, y) != expected.pixel(x, y))
                return "(" + std::to_string(x) + "," + std::to_string(y) + "): shown "
                       + QColor(shown.pixel(x, y)).name().toStdString() + ", a fresh paint gives "
                       + QColor(expected.pixel(x, y)).name().toStdString();
        }
    }
    return {};
}

// An exact match without tolerance, so a pixel to be checked must lie where no smoothing blends
// two colours.
bool IsColour(const QImage& image, int x, int y, Colour colour)
{
    return image.pixelColor(x, y) == QtCanvas::ToQColor(colour);
}

TEST(PatternsFrame, ClickOnARowHighlightsItsMarksAtOnce)
{
    RunningFrame running;
    running.Click(ButtonId::Patterns);
    // The row of a number begins at 7 * number + 27, one line above its marks: y 41 is the first
    // line of number 2, whose marks fill 42 to 47.
    running.ClickCanvas(300, 41);
    EXPECT_EQ(running.State().TestedNumber, 2);
    const QImage& shown = running.frame.BackingImage();
    const auto& recent = running.State().history.RecentDraws();
    int highlighted = 0;
    for (int row = 1; row <= 208; ++row) {
        for (const int number : recent[static_cast<std::size_t>(row)]) {
            const int x = PatternsView::ColumnX(row);
            const Colour colour = number == 2 ? Colour::Yellow : Colour::Purple;
            for (int y = 7 * number + 28; y < 7 * number + 34; ++y)
                ASSERT_TRUE(IsColour(shown, x, y, colour)) << "row " << row << ", number " << number << ", y " << y;
            // Marks are 6 lines high in rows of 7, so the line above each one must stay
            // background.
            EXPECT_TRUE(IsColour(shown, x, 7 * number + 27, Colour::LightGrey))
                << "row " << row << ", number " << number;
            highlighted += number == 2 ? 1 : 0;
        }
    }
    // Without this the test would pass even if number 2 were in none of the draws.
    EXPECT_GT(highlighted, 0);
    EXPECT_EQ(FirstDifference(shown, running.FreshPaint()), "");
}

TEST(PatternsFrame, ClickBelowTheChartChangesNothingAlsoAfterARepaint)
{
    RunningFrame running;
    running.Click(ButtonId::Patterns);
    running.ClickCanvas(300, 120);
    const int tested = running.State().TestedNumber;
    // A copy, not a reference: the frame goes on painting its own image, and QImage parts the
    // shared pixels when it does.
    const QImage before = running.frame.BackingImage();
    running.ClickCanvas(300, 370);
    // A click wrongly taken might show in the picture only at the next paint, so one is forced.
    running.frame.InvalidateChartArea();
    EXPECT_EQ(running.State().TestedNumber, tested);
    // The marks and the indicated number, from the title line to the bottom of the band.
    EXPECT_EQ(FirstDifference(running.frame.BackingImage(), before, QRect(3, 3, 634, 340)), "");
}

TEST(SkippingHabitFrame, TableRedrawsLeaveNoTraceOfEarlierCountsOrTitles)
{
    RunningFrame running;
    running.Click(ButtonId::SkippingHabit);
    // The 36 pairs also include choosing the same period twice.
    for (int from = 1; from <= 6; ++from) {
        for (int to = 1; to <= 6; ++to) {
            running.Choose(PeriodCommand(from));
            running.Choose(PeriodCommand(to));
            ASSERT_EQ(FirstDifference(running.frame.BackingImage(), running.FreshPaint()), "")
                << "period " << from << " to " << to;
        }
    }
    for (const int period : {1, 6}) {
        running.Choose(PeriodCommand(period));
        for (int press = 0; press < 44; ++press) {
            running.Click(ButtonId::NumberUp);
            ASSERT_EQ(FirstDifference(running.frame.BackingImage(), running.FreshPaint()), "")
                << "number " << running.State().TestedNumber << ", period " << period;
        }
    }
}

TEST(RandomGeneratorFrame, GenerateRepaintsTheBoxesWithTheNewSet)
{
    RunningFrame running;
    running.Click(ButtonId::RandomGenerator);
    // Held by value, since the next click replaces the set in the state.
    const auto first = running.State().RandomSet;
    running.Click(ButtonId::GenerateRandom);
    const QImage& shown = running.frame.BackingImage();
    EXPECT_NE(running.State().RandomSet, first);
    EXPECT_EQ(FirstDifference(shown, running.FreshPaint()), "");
    // The outlines of width 5 are centred on the box edges.
    EXPECT_TRUE(IsColour(shown, 6, 100, Colour::Yellow));
    // Columns 6 to 10 are the five of an outline centred on x 8; column 11 is the first one past
    // it.
    EXPECT_TRUE(IsColour(shown, 10, 100, Colour::Yellow));
    EXPECT_TRUE(IsColour(shown, 11, 100, Colour::LightGrey));
    EXPECT_TRUE(IsColour(shown, 629, 300, Colour::Blue));
    EXPECT_TRUE(IsColour(shown, 1, 200, Colour::Magenta));
    // The units digit of the smallest number: its first row is filled for every digit but 1 and 4.
    const int smallest = running.State().RandomSet[0];
    const bool firstRowLeftFilled = smallest % 10 != 1;
    EXPECT_EQ(IsColour(shown, 80 - 3, 28, Colour::Blue), firstRowLeftFilled) << smallest;
}

} // namespace
