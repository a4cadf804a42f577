/*
 * Drives the conjunction chart through a test application: a click inside the chart chooses the
 * tested number, and the next paint is recorded and compared by its texts and lines. The chart has
 * one column of 13 pixels per number, so positions follow from 13 * n plus an offset: 40 for the
 * label, 44 for the bar. The chosen number lives in the shared state, which lets a test preset it
 * and read it back. The chart must be opened by its button before the click, and painted after it.
 */
#include "support/ChartFixtures.h"
#include "support/FakeWindowSystem.h"
#include "views/ConjunctionAnalyzerView.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;

// Paints after the click, so the returned canvas shows the newly chosen number. For example x =
// 265 lies in column 17, which covers 258 to 270.
RecordingCanvas OpenAndClick(TestApplication& test, int x, int y)
{
    test.application->PressButton(ButtonId::ConjunctionAnalyses);
    test.application->LeftButtonDown(x, y);
    return test.PaintTop();
}

TEST(ConjunctionAnalyzerView, ClickColumnsCoverTheLabelsAndBars)
{
    struct Case {
        int x;
        int number;
    };
    // Column n covers x = 13 * n + 37 to 13 * n + 49, so 17 owns 258 to 270. Both edges are listed
    // because an error of one pixel there would give the neighbouring number.
    const Case cases[] = {{50, 1},   {62, 1},   {63, 2},   {75, 2},  {13 * 17 + 37, 17}, {13 * 17 + 49, 17},
                          {596, 43}, {608, 43}, {609, 44}, {621, 44}};
    for (const auto& c : cases) {
        EXPECT_EQ(ConjunctionAnalyzerView::NumberAtColumn(c.x), c.number) << "x " << c.x;
        EXPECT_EQ(ConjunctionAnalyzerView::NumberAtColumn(CountChart::LabelColumn(c.number)), c.number);
        EXPECT_EQ(ConjunctionAnalyzerView::NumberAtColumn(CountChart::BarColumn(c.number)), c.number);
    }
}

TEST(ConjunctionAnalyzerView, ClicksInsideTheChartSelectOthersAreRejected)
{
    struct Case {
        const char* name;
        int x, y;
        bool accepted;
        int tested; // after the next paint; 5 was chosen before
    };
    // The accepted area runs from (50,31) to (621,392), corners included; the rejected points lie
    // one pixel outside one side of it.
    const Case cases[] = {
        {"left of the first column", 49, 200, false, 5},
        {"right of the last column", 622, 200, false, 5},
        {"on the header", 300, 30, false, 5},
        {"below the labels", 300, 393, false, 5},
        {"top left corner", 50, 31, true, 1},
        {"bottom right corner", 621, 392, true, 44},
        {"tens digit of 17", 261, 365, true, 17},
        {"bar of 17", 265, 200, true, 17},
    };
    for (const auto& c : cases) {
        TestApplication test;
        test.application->PressButton(ButtonId::ConjunctionAnalyses);
        // Preset directly in the state: a rejected click must leave the 5, and no accepted case
        // expects 5, so the two outcomes cannot be confused.
        test.State().TestedNumber = 5;
        const int before = test.windows.invalidations;
        test.application->LeftButtonDown(c.x, c.y);
        // An accepted click asks for exactly one repaint, a rejected one for none.
        EXPECT_EQ(test.windows.invalidations, before + (c.accepted ? 1 : 0)) << c.name;
        EXPECT_EQ(test.State().TestedNumber, c.tested) << c.name << ": the click chooses the number";
        const RecordingCanvas canvas = test.PaintTop();
        EXPECT_EQ(test.State().TestedNumber, c.tested) << c.name;
        const int column = CountChart::LabelColumn(c.tested);
        EXPECT_TRUE(canvas.HasText(column, 376, std::string(1, static_cast<char>('0' + c.tested % 10)), Colour::Yellow))
            << c.name;
    }
}

TEST(ConjunctionAnalyzerView, RejectedClickKeepsTheChosenNumberThroughRepaints)
{
    TestApplication test;
    OpenAndClick(test, 265, 200);
    EXPECT_EQ(test.State().TestedNumber, 17);
    // A change of period must not reset the tested number; the later click at (10,10) is outside
    // the chart and must not either.
    test.application->PressButton(ButtonId::PeriodSixWeeks);
    EXPECT_TRUE(test.PaintTop().HasText(480, 5, "17", Colour::Yellow));
    const int invalidations = test.windows.invalidations;
    test.application->LeftButtonDown(10, 10);
    EXPECT_EQ(test.windows.invalidations, invalidations);
    EXPECT_TRUE(test.PaintTop().HasText(480, 5, "17", Colour::Yellow));
    EXPECT_EQ(test.State().TestedNumber, 17);
}

TEST(ConjunctionAnalyzerView, NumberInNoDrawHasOneLabelledTickAndOnlyStubs)
{
    TestApplication test(FortyFourOnce());
    const RecordingCanvas canvas = OpenAndClick(test, 13 * 43 + 40, 200); // number 43: never drawn
    EXPECT_TRUE(canvas.HasText(480, 5, "43", Colour::Yellow));
    EXPECT_TRUE(canvas.HasText(558, 5, "  0", Colour::Yellow));
    EXPECT_TRUE(canvas.HasText(590, 5, "Times", Colour::Purple));
    EXPECT_TRUE(canvas.HasText(420, 5, "Number:", Colour::Purple));
    EXPECT_TRUE(canvas.HasText(510, 5, "Drawn:", Colour::Purple));
    EXPECT_TRUE(canvas.HasText(230, 5, "Past 2 Years - 208 Draws", Colour::Maroon));
    EXPECT_TRUE(canvas.HasText(8, 30, "  1", Colour::Purple));
    EXPECT_TRUE(canvas.HasText(8, 348, "  0", Colour::Purple));
    int ticks = 0;
    int bars = 0;
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line)) {
        EXPECT_NE(call.style, LineStyle::Dotted) << Describe(call);
        // Dotted guide lines are ruled out above, so width 1 leaves the scale ticks. The one
        // expected stands for count 1 at full height, 355 - 317 = 38.
        if (call.width == 1) {
            ++ticks;
            EXPECT_EQ(Describe(call), "line (36,38)-(40,38) width 1 purple");
        }
        if (call.colour == Colour::Navy) {
            ++bars;
            EXPECT_EQ(call.y2, 356) << Describe(call);
            EXPECT_NE(call.x1, CountChart::BarColumn(43)) << Describe(call);
        }
    }
    EXPECT_EQ(ticks, 1);
    // 44 numbers less the tested one, which gets no bar. A count equal to the smallest is drawn as
    // a stub from 355 to 356.
    EXPECT_EQ(bars, 43);
}

TEST(ConjunctionAnalyzerView, SingleDrawShowsTimeAndFullBarsForItsNumbers)
{
    TestApplication test(FortyFourOnce());
    const RecordingCanvas canvas = OpenAndClick(test, 615, 100);
    EXPECT_TRUE(canvas.HasText(558, 5, "  1", Colour::Yellow));
    EXPECT_TRUE(canvas.HasText(590, 5, "Time", Colour::Purple));
    for (int number = 1; number <= 5; ++number) {
        // The range 0..1 gives one count the full 317 pixels, so the bar top and its guide line
        // both stand at y 38.
        const int x = CountChart::BarColumn(number);
        EXPECT_TRUE(canvas.HasLine(x, 355, x, 38, LineStyle::Solid, 3, Colour::Navy)) << number;
        EXPECT_TRUE(canvas.HasLine(44, 38, x, 38, LineStyle::Dotted, 1, Colour::Magenta)) << number;
    }
    EXPECT_TRUE(canvas.HasLine(122, 355, 122, 356, LineStyle::Solid, 3, Colour::Navy)); // number 6
    // The other labels are maroon, 44's alone yellow.
    EXPECT_TRUE(canvas.HasText(612, 363, "4", Colour::Yellow));
    EXPECT_TRUE(canvas.HasText(599, 363, "4", Colour::Maroon));
}

TEST(ConjunctionAnalyzerView, EveryOtherNumberEquallyOftenIsDrawnAsRangeOne)
{
    // Number 44 is in 43 draws, which leave 43 * 5 = 215 places for the other 43 numbers, 5 for
    // each. The range 5..5 is drawn as 5..6, so the scale still has one step and the bars are
    // stubs.
    TestApplication test(EvenConjunction());
    const RecordingCanvas canvas = OpenAndClick(test, 615, 100);
    EXPECT_TRUE(canvas.HasText(558, 5, " 43", Colour::Yellow));
    EXPECT_TRUE(canvas.HasText(8, 348, "  5", Colour::Purple));
    EXPECT_TRUE(canvas.HasText(8, 30, "  6", Colour::Purple));
    EXPECT_TRUE(canvas.HasLine(36, 38, 40, 38, LineStyle::Solid, 1, Colour::Purple));
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line)) {
        EXPECT_NE(call.style, LineStyle::Dotted) << Describe(call);
        if (call.colour == Colour::Navy) {
            EXPECT_EQ(call.y2, 356) << Describe(call);
        }
    }
}

} // namespace
