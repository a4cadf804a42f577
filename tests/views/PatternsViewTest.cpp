/*
 * Opens the patterns chart in a fake application and checks the drawing calls it records. A paint
 * lands on the `paint` canvas, while a click redraws on the `direct` canvas without invalidating
 * the window, so each test reads the canvas its action uses. TestedNumber in the shared state
 * decides which marks turn yellow, and it has to be set before the view's button is pressed,
 * because that press already paints. Expected yellow counts come from the draw history itself, so
 * they follow the test data.
 */
#include "support/FakeWindowSystem.h"
#include "views/PatternsView.h"
#include "windowing/CommandNumbers.h"

#include <gtest/gtest.h>

namespace {

// The mark of `number` in RecentDraws row `row`, with its colour.
bool HasMark(const RecordingCanvas& canvas, int row, int number, Colour colour)
{
    const int x = PatternsView::ColumnX(row);
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Box)) {
        // A mark is one pixel wide and six high and starts one pixel below the top of its number's
        // row: number 17 has its row top at 146 and its box from y = 147 to 153.
        if (call.x1 == x && call.y1 == 7 * number + 28 && call.x2 == x + 1 && call.y2 == 7 * number + 34
            && call.width == 1 && call.colour == colour)
            return true;
    }
    return false;
}

int CountBoxes(const RecordingCanvas& canvas, Colour colour)
{
    int count = 0;
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Box))
        count += call.colour == colour ? 1 : 0;
    return count;
}

int DrawingsInRecentDraws(const SharedState& state, int number)
{
    int drawings = 0;
    // Rows count from 1, and row 208 is the newest draw, so index 0 is left out. A draw adds one
    // at most, which matches the single mark it gets in the chart.
    for (int row = 1; row <= DrawHistory::kRecentRows; ++row)
        drawings += Contains(state.history.RecentDraws()[static_cast<std::size_t>(row)], number) ? 1 : 0;
    return drawings;
}

TEST(PatternsView, EveryRowOfTheBandBelongsToOneNumber)
{
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const int top = PatternsView::RowTop(number);
        // Rows are seven pixels high and touch: number 1 covers y = 34 to 40, number 2 starts at
        // 41, and number 44 covers 335 to 341.
        EXPECT_EQ(top, 7 * number + 27) << number;
        for (int y = top; y < top + 7; ++y)
            EXPECT_EQ(PatternsView::NumberAtRow(y), number) << "y = " << y;
    }
    // 33 and 342 are the first pixels outside the band on either side. The negative y guards
    // against a division that rounds towards zero or wraps into a valid number.
    EXPECT_FALSE(PatternsView::NumberAtRow(33).has_value());
    EXPECT_FALSE(PatternsView::NumberAtRow(342).has_value());
    EXPECT_FALSE(PatternsView::NumberAtRow(-1).has_value());
}

TEST(PatternsView, StaticPartFollowsTheLayout)
{
    TestApplication test;
    test.application->PressButton(ButtonId::Patterns);
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_EQ(Describe(paint.Calls().front()), "frame (1,1)-(636,438) width 3 violet");
    int ticks = 0;
    // Each of the 208 draws has a vertical tick on the axis. With the first at x = 8 and the last
    // at 629, 207 gaps share 621 pixels, which is 3 pixels a draw.
    for (const auto& line : paint.CallsOf(CanvasCall::Kind::Line))
        ticks += line.y1 == 351 && line.y2 == 357 && line.x1 == line.x2 && line.colour == Colour::Maroon ? 1 : 0;
    EXPECT_EQ(ticks, 208);
    EXPECT_TRUE(paint.HasLine(8, 351, 8, 357, LineStyle::Solid, 1, Colour::Maroon));
    EXPECT_TRUE(paint.HasLine(629, 351, 629, 357, LineStyle::Solid, 1, Colour::Maroon));
    EXPECT_TRUE(paint.HasText(7, 367, "<-Two Years Back", Colour::Navy));
    EXPECT_TRUE(paint.HasText(569, 367, "Present->", Colour::Navy));
    EXPECT_TRUE(paint.HasText(270, 367, "Two Year Draws", Colour::Blue));
    EXPECT_TRUE(paint.HasText(480, 8, "Indicated Number:", Colour::Maroon));
}

TEST(PatternsView, ChartMarksEveryNumberOfEveryDrawAndHighlightsTheTestedOne)
{
    TestApplication test;
    test.State().TestedNumber = 17;
    test.application->PressButton(ButtonId::Patterns);
    const RecordingCanvas& paint = test.windows.paint;
    EXPECT_EQ(test.State().TestedNumber, 17) << "the first paint keeps the tested number";
    EXPECT_TRUE(paint.HasText(604, 8, "17 ", Colour::Yellow));
    // 208 draws of six numbers give 1248 marks. The tested number changes the colour of its marks
    // but adds no boxes, so the total is the same for any tested number.
    EXPECT_EQ(paint.CallsOf(CanvasCall::Kind::Box).size(), 1248u);
    EXPECT_EQ(CountBoxes(paint, Colour::Yellow), DrawingsInRecentDraws(test.State(), 17));
    const auto& recent = test.State().history.RecentDraws();
    for (const int number : recent[208]) {
        const Colour colour = number == 17 ? Colour::Yellow : Colour::Purple;
        EXPECT_TRUE(HasMark(paint, 208, number, colour)) << "newest draw, number " << number << " at x = 629";
    }
    for (const int number : recent[1])
        EXPECT_TRUE(HasMark(paint, 1, number, number == 17 ? Colour::Yellow : Colour::Purple)) << number;
}

TEST(PatternsView, OneDigitNumberIsCentredInThreeCharacters)
{
    TestApplication test;
    test.State().TestedNumber = 7;
    test.application->PressButton(ButtonId::Patterns);
    EXPECT_TRUE(test.windows.paint.HasText(604, 8, " 7 ", Colour::Yellow));
}

struct ClickCase {
    const char* name;
    int y;
    int selected; // 0: the click changes nothing
};

TEST(PatternsView, ClickOnARowSelectsItsNumberAndRedrawsTheMarksAtOnce)
{
    // The cases sit on the edges where a row calculation can be off by one. For the middle one, y
    // = 200 lies in the row from 195 to 201, which belongs to 24.
    const ClickCase cases[] = {
        {"top of the band", 34, 1}, {"last pixel of row 1", 40, 1},  {"first pixel of row 2", 41, 2},
        {"middle row", 200, 24},    {"bottom of the band", 341, 44}, {"above the band", 33, 0},
        {"below the band", 342, 0}, {"on the axis labels", 370, 0},  {"on the title line", 8, 0},
    };
    for (const auto& c : cases) {
        TestApplication test;
        // 30 is not the result of any case, so a click that should do nothing can be told from one
        // that selects a row.
        test.State().TestedNumber = 30;
        test.application->PressButton(ButtonId::Patterns);
        // Emptied after opening, so that whatever the canvas holds below was drawn by the click
        // alone.
        test.windows.direct.Clear();
        test.application->LeftButtonDown(612, c.y);
        const int expected = c.selected == 0 ? 30 : c.selected;
        EXPECT_EQ(test.State().TestedNumber, expected) << c.name;
        EXPECT_EQ(test.windows.invalidations, 0) << c.name;
        const RecordingCanvas& direct = test.windows.direct;
        if (c.selected == 0) {
            EXPECT_TRUE(direct.Calls().empty()) << c.name;
        } else {
            // A click redraws all the marks, not just those of the old and the new number, so the
            // count equals that of a full paint.
            EXPECT_EQ(direct.CallsOf(CanvasCall::Kind::Box).size(), 1248u) << c.name;
            EXPECT_EQ(CountBoxes(direct, Colour::Yellow), DrawingsInRecentDraws(test.State(), c.selected)) << c.name;
        }
        // A later repaint, after a dialog closed over the view, keeps what the click left.
        test.PaintTop();
        EXPECT_EQ(test.State().TestedNumber, expected) << c.name << ", after a repaint";
    }
}

TEST(PatternsView, ClickAnywhereAlongARowSelectsIt)
{
    for (const int x : {0, 2, 9, 320, 630, 639}) {
        TestApplication test;
        test.application->PressButton(ButtonId::Patterns);
        // Row 12 covers y = 111 to 117, and 114 is its middle. The x values include both window
        // edges and points left and right of the marks, since only y decides the number.
        test.application->LeftButtonDown(x, 7 * 12 + 30);
        EXPECT_EQ(test.State().TestedNumber, 12) << "x = " << x;
    }
}

// A click on the data entry's grid lies inside the band of rows; it selects nothing
// in the patterns opened after it.
TEST(PatternsView, OpeningAfterAClickInAnotherViewKeepsTheTestedNumber)
{
    TestApplication test;
    test.State().TestedNumber = 9;
    for (const ButtonId button : {ButtonId::EnterData, ButtonId::OpenSubView})
        test.application->PressButton(button);
    // Seen by the patterns view, y = 197 would fall in the row of 24. A click position carried
    // over from the data entry would therefore turn the tested number from 9 into 24.
    test.application->LeftButtonDown(59, 197); // the cell of 2
    for (const ButtonId button : {ButtonId::LeaveSubView, ButtonId::ExitView, ButtonId::Patterns})
        test.application->PressButton(button);
    // Without this check a button sequence that ends in another view would leave 9 untouched and
    // let the test pass for the wrong reason.
    ASSERT_EQ(test.application->ViewState(), ViewCode::Patterns);
    EXPECT_EQ(test.State().TestedNumber, 9);
    // The tested number is checked after the opening paint and again after this second one,
    // because a click left pending could take effect in either.
    const RecordingCanvas paint = test.PaintTop();
    EXPECT_EQ(test.State().TestedNumber, 9);
    EXPECT_TRUE(paint.HasText(604, 8, " 9 ", Colour::Yellow));
}

} // namespace
