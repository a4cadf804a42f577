/*
 * Checks the regression chart, which has a row of texts and a fitted line for each of five periods
 * reaching back from the newest draw. Most tests open the view, choose a number from the menu and
 * read a fresh paint of a history whose hits are known, so slopes and correlations can be worked
 * out by hand. The formatting of the row texts is also tested directly on made-up regressions,
 * without an application.
 */
#include "support/ChartFixtures.h"
#include "support/FakeWindowSystem.h"
#include "views/RegressionAnalyzerView.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;
using Regression = PeriodRegression;

RecordingCanvas PaintFor(TestApplication& test, int number)
{
    // The view must be open before the menu command is sent, and the returned canvas comes from a
    // new paint, so it shows the chosen number and not the one present at opening.
    test.application->PressButton(ButtonId::RegressionAnalyses);
    test.application->ChooseMenuItem(NumberCommand(number));
    return test.PaintTop();
}

// Indexed by period 1 to 5; entry 0 just fills the place before the first period.
constexpr Colour kPeriodColours[] = {Colour::Black, Colour::Blue, Colour::DarkGreen,
                                     Colour::Grey,  Colour::Red,  Colour::Magenta};

TEST(RegressionAnalyzerView, NumberAbsentFromTheLastSixWeeksShowsPlaceholders)
{
    TestApplication test(MarkedEnds());
    // With no hit in the period all its values are equal, so they have no deviation and the
    // correlation would be a division by zero. Dashes stand in its place, while the factor is a
    // plain zero.
    const RecordingCanvas canvas = PaintFor(test, 8);
    const Colour magenta = Colour::Magenta;
    EXPECT_TRUE(canvas.HasText(10, 78, "Past 6 Weeks", magenta));
    EXPECT_TRUE(canvas.HasText(205, 78, "   0.00", magenta));
    EXPECT_TRUE(canvas.HasText(310, 78, "  --.---", magenta));
    EXPECT_TRUE(canvas.HasText(370, 78, "{--.---%}", magenta));
    EXPECT_TRUE(canvas.HasText(510, 78, " 0.00%", magenta));
    EXPECT_TRUE(canvas.HasText(570, 78, "{13.64%}", magenta));
    EXPECT_TRUE(canvas.HasLine(597, 161, 629, 161, LineStyle::Solid, 3, magenta));
    // The two-year row has a real correlation.
    EXPECT_TRUE(canvas.TextsAt(310, 18).at(0).text != "  --.---");
}

TEST(RegressionAnalyzerView, NumberNeverDrawnShowsFiveHorizontalLines)
{
    TestApplication test(MarkedEnds());
    const RecordingCanvas canvas = PaintFor(test, 44);
    // Draws are 3 pixels apart and the newest is at x = 630, so a period of n draws starts at 630
    // - 3 * (n - 1): 12 draws give 597, 104 give 321 and 208 give 9.
    const int lefts[] = {0, 9, 321, 477, 555, 597};
    const int bases[] = {0, 297, 263, 229, 195, 161};
    for (int period = 1; period <= 5; ++period) {
        const Colour colour = kPeriodColours[period];
        const int y = 15 * period + 3;
        EXPECT_TRUE(canvas.HasLine(lefts[period], bases[period], 629, bases[period], LineStyle::Solid, 3, colour))
            << period;
        EXPECT_TRUE(canvas.HasText(205, y, "   0.00", colour)) << period;
        EXPECT_TRUE(canvas.HasText(310, y, "  --.---", colour)) << period;
        EXPECT_TRUE(canvas.HasText(370, y, "{--.---%}", colour)) << period;
    }
    // Purple is the colour of the hit marks, and a number that was never drawn must have none.
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line))
        EXPECT_NE(call.colour, Colour::Purple) << Describe(call);
    EXPECT_TRUE(canvas.HasText(610, 3, "44", Colour::Yellow));
}

TEST(RegressionAnalyzerView, SingleNewestHitGivesARisingSixWeekLine)
{
    TestApplication test(MarkedEnds());
    const RecordingCanvas canvas = PaintFor(test, 13);
    const Colour magenta = Colour::Magenta;
    // One hit at the last of 12 draws gives a slope of 5.5 / 143 = 0.03846, shown times 1000. The
    // correlation is 5.5 / sqrt(143 * 11 / 12) = 0.4804, its square is 23.077 percent, and the
    // frequency is 1 / 12.
    EXPECT_TRUE(canvas.HasText(205, 78, "  38.46", magenta));
    EXPECT_TRUE(canvas.HasText(310, 78, "  0.4804", magenta));
    EXPECT_TRUE(canvas.HasText(370, 78, "{23.077%}", magenta));
    EXPECT_TRUE(canvas.HasText(510, 78, " 8.33%", magenta));
    // startValue * 270 = -44.99.. and endValue * 270 = 79.6..: the left end lies 123 pixels lower.
    EXPECT_TRUE(canvas.HasLine(597, 161 + 123, 629, 161, LineStyle::Solid, 3, magenta));
    // The same single hit weighs less among 208 draws: the slope is 103.5 / 749892 = 0.000138,
    // shown as 0.14, and the frequency is 1 / 208 = 0.48 percent.
    EXPECT_TRUE(canvas.HasText(205, 18, "   0.14", Colour::Blue));
    EXPECT_TRUE(canvas.HasText(370, 18, "{ 1.435%}", Colour::Blue));
    EXPECT_TRUE(canvas.HasText(510, 18, " 0.48%", Colour::Blue));
}

TEST(RegressionAnalyzerView, MarksTicksAndFixedTexts)
{
    TestApplication test(MarkedEnds());
    const RecordingCanvas canvas = PaintFor(test, 7);
    EXPECT_EQ(Describe(canvas.Calls().front()), "box (1,1)-(637,439) width 3 red");
    EXPECT_TRUE(canvas.HasText(610, 3, " 7", Colour::Yellow));
    EXPECT_TRUE(canvas.HasLine(9, 365, 9, 95, LineStyle::Solid, 2, Colour::Purple));
    EXPECT_TRUE(canvas.HasLine(630, 365, 630, 95, LineStyle::Solid, 2, Colour::Purple));
    EXPECT_TRUE(canvas.HasLine(9, 368, 9, 371, LineStyle::Solid, 2, Colour::Navy));
    EXPECT_TRUE(canvas.HasLine(630, 368, 630, 371, LineStyle::Solid, 2, Colour::Navy));
    int marks = 0;
    int ticks = 0;
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line)) {
        marks += call.colour == Colour::Purple ? 1 : 0;
        ticks += call.colour == Colour::Navy ? 1 : 0;
    }
    // Number 7 has one hit at each end of the two years, so the marks at x = 9 and 630 are the
    // only ones. The ticks below them stand for draws, not hits, and number 208 whatever is
    // tested.
    EXPECT_EQ(marks, 2);
    EXPECT_EQ(ticks, 208);
    EXPECT_TRUE(canvas.HasText(230, 375, "Frequency and Regression Chart", Colour::Maroon));
    EXPECT_TRUE(canvas.HasText(10, 3, "Tested Time-Period", Colour::Navy));
    EXPECT_TRUE(canvas.HasText(7, 375, "<-Two Years Back", Colour::Navy));
    EXPECT_TRUE(canvas.HasText(569, 375, "Present->", Colour::Navy));
    EXPECT_TRUE(canvas.HasText(500, 3, "Tested Number:", Colour::Navy));
    // The period is used as index, so entry 0 stays empty. The text {13.64%} is 6 / 44, the share
    // expected of any number, and is therefore the same in all rows.
    const char* labels[] = {"", "Past 2 Years", "Past Year", "Past 6 Months", "Past 3 Months", "Past 6 Weeks"};
    for (int period = 1; period <= 5; ++period) {
        const int y = 15 * period + 3;
        for (auto [x, text] :
             {std::pair{10, labels[period]}, {130, "Reg.Factor="}, {280, "Cor="}, {470, "Freq="}, {570, "{13.64%}"}})
            EXPECT_TRUE(canvas.HasText(x, y, text, kPeriodColours[period])) << text << " row " << period;
    }
}

TEST(RegressionAnalyzerView, RowTextsFillAndCutEachField)
{
    struct Case {
        const char* name;
        Regression regression;
        RegressionAnalyzerView::RowTexts texts;
    };
    // With deviationX at 1 the correlation is covariance / deviationY. The rise is per draw and is
    // multiplied by the 12 draws to get the end value, so a rise of 0.0125 comes out as a factor
    // of 12.50.
    const auto make = [](double covariance, double deviationY, double rise, double meanY) {
        Regression r;
        r.count = 12;
        r.deviationX = 1;
        r.deviationY = deviationY;
        r.covariance = covariance;
        r.startValue = 0;
        r.endValue = rise * 12;
        r.meanY = meanY;
        return r;
    };
    // The determination is the squared correlation: -0.0798 gives 0.637 percent. A rise of 10
    // would make the factor 10000.00, which is longer than its seven characters and becomes
    // dashes, whereas -125.90 fills the field exactly.
    const std::vector<Case> cases = {
        {"negative correlation below 1 in size",
         make(-0.0798, 1, -0.00093, 0.1442),
         {"  -0.93", " -0.0798", "{ 0.637%}", "14.42%"}},
        {"determination above 10 percent",
         make(0.5, 1, 0.0125, 0.0833),
         {"  12.50", "  0.5000", "{25.000%}", " 8.33%"}},
        {"no deviation", make(0, 0, 0, 1), {"   0.00", "  --.---", "{--.---%}", "100.00%"}},
        {"too steep", make(0.1, 1, 10, 0.5), {" ---.--", "  0.1000", "{ 1.000%}", "50.00%"}},
        {"steepest shown", make(0.1, 1, -0.1259, 0.5), {"-125.90", "  0.1000", "{ 1.000%}", "50.00%"}},
        {"small negative factor keeps its sign",
         make(0.1, 1, -0.000001, 0.5),
         {"  -0.00", "  0.1000", "{ 1.000%}", "50.00%"}},
    };
    for (const auto& c : cases) {
        const auto texts = RegressionAnalyzerView::RowTextsOf(c.regression);
        EXPECT_EQ(texts.factor, c.texts.factor) << c.name;
        EXPECT_EQ(texts.correlation, c.texts.correlation) << c.name;
        EXPECT_EQ(texts.determination, c.texts.determination) << c.name;
        EXPECT_EQ(texts.frequency, c.texts.frequency) << c.name;
    }
}

TEST(RegressionAnalyzerView, NumberButtonsRepaintWithTheNewNumber)
{
    TestApplication test(MarkedEnds());
    test.application->PressButton(ButtonId::RegressionAnalyses);
    const int before = test.windows.invalidations;
    // Stepping below the lowest number wraps to the highest. The two steps up afterwards go from
    // 44 to 1 and then to 2, so the wrap is covered in both directions.
    test.application->PressButton(ButtonId::NumberDown); // 1 -> 44
    EXPECT_EQ(test.windows.invalidations, before + 1);
    EXPECT_TRUE(test.PaintTop().HasText(610, 3, "44", Colour::Yellow));
    test.application->PressButton(ButtonId::NumberUp);
    test.application->PressButton(ButtonId::NumberUp);
    EXPECT_TRUE(test.PaintTop().HasText(610, 3, " 2", Colour::Yellow));
}

} // namespace
