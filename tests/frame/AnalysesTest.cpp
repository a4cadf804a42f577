/*
 * Drives the analysis views through a running frame, by button and canvas clicks, and compares the
 * frame's stored image with a fresh paint of the same state. Any difference in the chart area
 * means that a partial repaint left something behind or missed something. The tests also follow
 * the tested number as it passes from one view to another.
 */
#include "frame/RunningFrame.h"
#include "render/QtCanvas.h"
#include "views/ConjunctionAnalyzerView.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

// The first pixel of the chart area where the two images differ, or "none".
std::string FirstDifference(const QImage& left, const QImage& right)
{
    for (int y = ChartArea::kTop; y < ChartArea::kBottom; ++y) {
        for (int x = ChartArea::kLeft; x < ChartArea::kRight; ++x) {
            if (left.pixel(x, y) != right.pixel(x, y))
                return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
        }
    }
    return "none";
}

TEST(Analyses, PeriodButtonsRepaintTheWholeChart)
{
    for (ButtonId view : {ButtonId::FrequencyAnalyses, ButtonId::ConjunctionAnalyses}) {
        RunningFrame running;
        running.Click(view);
        // A deep copy, because the clicks below repaint the frame's image.
        const QImage twoYears = running.frame.BackingImage().copy();
        // Longer and shorter periods alternate, so bars must both grow and shrink over old ones.
        // The last is six weeks, which the check after the loop needs to differ from the first
        // picture.
        for (ButtonId button : {ButtonId::PeriodSixWeeks, ButtonId::PeriodSixMonths, ButtonId::PeriodThreeMonths,
                                ButtonId::PeriodOneYear, ButtonId::PeriodTwoYears, ButtonId::PeriodSixWeeks}) {
            running.Click(button);
            const QImage repainted = running.frame.BackingImage().copy();
            // Nothing of the previous period is left: the repaint equals a paint on a blank image.
            EXPECT_EQ(FirstDifference(repainted, running.FreshPaint()), "none") << view << " button " << button;
        }
        EXPECT_NE(FirstDifference(running.frame.BackingImage(), twoYears), "none") << view;
    }
}

TEST(Analyses, ConjunctionClickSelectsTheNumberForTheRegressionAnalyzer)
{
    RunningFrame running;
    running.Click(ButtonId::ConjunctionAnalyses);
    const QColor yellow = QtCanvas::ToQColor(Colour::Yellow);
    // Columns are 13 pixels apart, so 17 is at x = 265.
    running.ClickCanvas(13 * 17 + 44, 200); // the bar column of 17
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 17);
    EXPECT_EQ(FirstDifference(running.frame.BackingImage(), running.FreshPaint()), "none");
    // 17's column holds no bar: only the guide lines of lower numbers may cross it.
    const QImage& image = running.frame.BackingImage();
    for (int y = 30; y < 355; ++y)
        EXPECT_NE(image.pixelColor(13 * 17 + 44, y), QtCanvas::ToQColor(Colour::Navy)) << y;

    const QImage chosen = running.frame.BackingImage();
    // Number 1 would be at 13 + 44 = 57, well to the right of this click.
    running.ClickCanvas(30, 200); // left of the chart: rejected
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 17);
    EXPECT_EQ(FirstDifference(running.frame.BackingImage(), chosen), "none");

    // The number chosen by the click must outlast this view, since the next one starts from it.
    running.Click(ButtonId::ExitView);
    running.Click(ButtonId::RegressionAnalyses);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Regression Analyzer"));
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 17);
    // The tested number stands in yellow at (610,3).
    bool yellowText = false;
    for (int y = 3; y < 18 && !yellowText; ++y) {
        for (int x = 610; x < 630; ++x)
            yellowText = yellowText || running.frame.BackingImage().pixelColor(x, y) == yellow;
    }
    EXPECT_TRUE(yellowText);
    EXPECT_EQ(FirstDifference(running.frame.BackingImage(), running.FreshPaint()), "none");
}

TEST(Analyses, RegressionNumberButtonsRepaintEverything)
{
    RunningFrame running;
    running.Click(ButtonId::RegressionAnalyses);
    // Two steps up and three down end one below the start. Finishing on 44 means the path was 1,
    // 2, 3, 2, 1, 44, so stepping down from 1 wraps round.
    for (ButtonId button :
         {ButtonId::NumberUp, ButtonId::NumberUp, ButtonId::NumberDown, ButtonId::NumberDown, ButtonId::NumberDown}) {
        running.Click(button);
        EXPECT_EQ(FirstDifference(running.frame.BackingImage(), running.FreshPaint()), "none") << button;
    }
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 44);
}

} // namespace
