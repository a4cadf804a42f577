/*
 * Drives the analyzer's frame through button clicks and menu commands, then checks what the frame
 * shows and the view state its application holds. Every test builds its own RunningFrame, so each
 * starts from the main window with nothing left over. Clicks must follow the path through the
 * windows, since opening a view replaces the buttons and menu of the one before.
 */
#include "qt/RunningFrame.h"
#include "windowing/CommandNumbers.h"
#include "windowing/RandomSource.h"
#include "windowing/ViewWindow.h"
#include "qt/AnalyzerFrame.h"
#include "qt/QtCanvas.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

TEST(AnalyzerFrame, ShowsTheTopWindowsCaptionButtonsAndMenuWithHelpAtTheRight)
{
    RunningFrame running;
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));
    for (int id = 1000; id <= 1010; ++id)
        EXPECT_NE(running.frame.Button(id), nullptr) << id;
    auto* help = qobject_cast<QToolButton*>(running.frame.menuBar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), QStringLiteral("Help"));
    EXPECT_EQ(running.frame.CanvasWidget()->size(), QSize(kCanvasWidth, kCanvasHeight));

    running.Click(1000);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Frequency Analyzer"));
    // A null lookup shows that the main window's button went away with it, while 717 and 109 now
    // answer for the new view.
    EXPECT_EQ(running.frame.Button(1000), nullptr);
    EXPECT_NE(running.frame.Button(717), nullptr);
    EXPECT_NE(running.frame.MenuAction(109), nullptr);
    EXPECT_EQ(running.frame.MenuAction(kCommandAbout), nullptr);
    EXPECT_EQ(running.frame.size(), running.frame.minimumSize()); // fixed size, same for every window
}

TEST(AnalyzerFrame, ClosingAViewRestoresTheMainWindowWithItsMenuEnabled)
{
    RunningFrame running;
    const QSize mainSize = running.frame.size();
    running.Click(1004);
    running.Click(1020);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Frequency Chart"));
    // 1017 goes back one level, from the chart to its date selection, whereas 1013 below leaves
    // for the main window.
    running.Click(1017);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Frequency Chart - Select Date"));
    for (int command : {301, 302, 303, 304, 401, 402, 403, 404, 1131}) {
        // The assertion ends the test on a missing action, because the next line dereferences the
        // pointer.
        ASSERT_NE(running.frame.MenuAction(command), nullptr) << command;
        EXPECT_TRUE(running.frame.MenuAction(command)->isEnabled()) << command;
    }
    running.Click(1013);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));
    ASSERT_NE(running.frame.MenuAction(kCommandAbout), nullptr);
    EXPECT_TRUE(running.frame.MenuAction(kCommandAbout)->isEnabled());
    EXPECT_EQ(running.frame.size(), mainSize);
}

TEST(AnalyzerFrame, ChartAreaRepaintDoesNotEraseTheBackingImage)
{
    RunningFrame running;
    running.frame.DrawNow([](Canvas& canvas) { canvas.DrawLine(5, 5, 6, 5, LineStyle::Solid, 1, Colour::Red); });
    running.frame.InvalidateChartArea();
    const QImage& image = running.frame.BackingImage();
    // The red mark drawn at (5, 5) before the invalidation must still be in the image afterwards.
    EXPECT_EQ(image.pixelColor(5, 5), QtCanvas::ToQColor(Colour::Red));
    // The title picture is painted there again.
    EXPECT_NE(image.pixelColor(220 + 99, 40 + 85), QtCanvas::ToQColor(Colour::LightGrey));
}

TEST(AnalyzerFrame, HelpCommandsReachTheDialogRunner)
{
    RunningFrame running;
    running.Choose(kCommandAbout);
    EXPECT_EQ(running.dialogs, std::vector<int>{kCommandAbout});
    EXPECT_EQ(running.frame.Application().State().ViewState, 0);
}

} // namespace

namespace {

TEST(AnalyzerFrame, EveryViewOpensAndExitsThroughItsButtons)
{
    const struct {
        std::vector<int> open;
        int viewState;
        int exit;
        // View state expected after the exit click: 0 for the main window, otherwise the view that
        // opened this one.
        int below;
    } cases[] = {
        {{1000}, 1, 1013, 0}, {{1001}, 2, 1013, 0}, {{1002}, 3, 1013, 0}, {{1003}, 4, 1013, 0},
        {{1004}, 5, 1013, 0}, {{1005}, 6, 1013, 0}, {{1006}, 7, 1013, 0}, {{1007}, 8, 1013, 0},
        {{1008}, 9, 1013, 0}, {{1009}, 10, 1013, 0}, {{1004, 1020}, 11, 1017, 5},
        {{1007, 1020}, 12, 1017, 8}, {{1006, 1020}, 13, 1017, 7},
    };
    for (const auto& c : cases) {
        RunningFrame running;
        // Order matters: 1004 then 1020 goes through state 5 to 11, and exit 1017 returns to 5,
        // not 0.
        for (int button : c.open)
            running.Click(button);
        EXPECT_EQ(running.frame.Application().State().ViewState, c.viewState);
        running.Click(c.exit);
        EXPECT_EQ(running.frame.Application().State().ViewState, c.below) << c.viewState;
    }
}

TEST(AnalyzerFrame, NumberButtonsWrapTheTestedNumber)
{
    RunningFrame running;
    running.Click(1001);
    running.Click(kButtonNumberDown);
    // The number starts at 1, so one step down wraps to 44 and the next step up wraps back to 1.
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 44);
    running.Click(kButtonNumberUp);
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 1);
    // The number is 1 again here, so the 44 checked below can only come from this command.
    running.Choose(644);
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 44);
}

} // namespace
