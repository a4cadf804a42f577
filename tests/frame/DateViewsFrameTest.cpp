/*
 * Presses buttons and clicks on an AnalyzerFrame, then reads single pixels of its backing image to
 * see what was drawn. The date selector must move its one red frame when the month changes, and
 * the data entry must mark and unmark a number on a left click. The pixel positions repeat the
 * drawing layout by hand, so a change of layout has to be followed here.
 */
#include "frame/AnalyzerFrame.h"
#include "windowing/CommandNumbers.h"
#include "windowing/RandomSource.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

namespace {

// The day cells framed in a colour: the frame's top edge runs through
// (40c - 15 + 5, 36r + 55) for week row r and column c.
int CellsFramedIn(const QImage& image, QRgb colour)
{
    // All 42 places are looked at, so a frame left behind by another month is counted too. Row 1,
    // column 4 is read at (150, 91).
    int cells = 0;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 7; ++column) {
            if (image.pixel(40 * column - 10, 36 * row + 55) == colour)
                ++cells;
        }
    }
    return cells;
}

TEST(DateSelectorFrame, MonthChangeLeavesExactlyOneRedFrame)
{
    ClockRandomSource random{3};
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    frame.Application().PressButton(ButtonId::FrequencyChart);
    const QRgb red = qRgb(255, 0, 0);
    // copy() keeps these pixels apart from the image the next press draws on.
    const QImage april = frame.BackingImage().copy();
    EXPECT_EQ(CellsFramedIn(april, red), 1);
    // April 2, 1997: week row 1, Wednesday.
    EXPECT_EQ(april.pixel(40 * 4 - 10, 36 + 55), red);

    frame.Application().PressButton(ButtonId::OneDrawBack);
    const QImage march = frame.BackingImage().copy();
    EXPECT_EQ(CellsFramedIn(march, red), 1);
    // March 29, 1997: week row 5, Saturday; April's frame is gone.
    EXPECT_EQ(march.pixel(40 * 7 - 10, 36 * 5 + 55), red);
    EXPECT_NE(march.pixel(40 * 4 - 10, 36 + 55), red);
}

TEST(DataEntryFrame, ClicksOnTheCanvasToggleTheRedMark)
{
    ClockRandomSource random{3};
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    frame.show();
    for (ButtonId button : {ButtonId::EnterData, ButtonId::OneDrawAhead, ButtonId::OpenSubView})
        frame.Application().PressButton(button);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb grey = qRgb(192, 192, 192);
    // The red mark around 1 runs through (47, 146)-(73, 172).
    EXPECT_EQ(frame.BackingImage().pixel(60, 146), grey);
    QTest::mouseClick(frame.CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 160));
    // Empty places are held as 0 and stand before the numbers.
    EXPECT_EQ(frame.Application().State().EntrySet, (DrawNumbers{0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(frame.BackingImage().pixel(60, 146), red);
    // A right click must leave both the set and its order alone.
    QTest::mouseClick(frame.CanvasWidget(), Qt::RightButton, Qt::NoModifier, QPoint(100, 200));
    EXPECT_EQ(frame.Application().State().EntrySet, (DrawNumbers{0, 0, 0, 0, 0, 1}));
    QTest::mouseClick(frame.CanvasWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 160));
    EXPECT_EQ(frame.Application().State().EntrySet, DrawNumbers{});
    EXPECT_EQ(frame.BackingImage().pixel(60, 146), grey);
}

} // namespace
