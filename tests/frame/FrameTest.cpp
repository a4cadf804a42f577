/*
 * Drives a whole AnalyzerFrame through RunningFrame and reads back what a user would see: title,
 * buttons, menu, canvas size and the backing image. Presses go in by button id, menu choices by
 * command id, and the results are checked against the window descriptors or the application's
 * shared state. Each test, and in the table-driven tests each case, builds its own RunningFrame,
 * so no window or tested number carries over. Painting is deferred: invalidating the chart area
 * only marks it, and reading the image or flushing carries it out.
 */
#include "frame/AnalyzerFrame.h"
#include "frame/RunningFrame.h"
#include "render/QtCanvas.h"
#include "views/WindowRegistry.h"
#include "windowing/CommandNumbers.h"
#include "windowing/RandomSource.h"
#include "windowing/ViewWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace {

TEST(AnalyzerFrame, ShowsTheTopWindowsCaptionButtonsAndMenuWithHelpAtTheRight)
{
    RunningFrame running;
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));
    // The expected buttons come from the descriptor, so a button added to the main window's table
    // is demanded here without changing the test.
    for (const ButtonSpec& button : DescriptorOf(ViewCode::MainOnly).buttons)
        EXPECT_NE(running.frame.Button(button.id), nullptr) << button.id;
    // The cast gives null both for an empty corner and for a widget of another type, so the
    // assertion below has to come before the text is read.
    auto* help = qobject_cast<QToolButton*>(running.frame.menuBar()->cornerWidget(Qt::TopRightCorner));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text(), QStringLiteral("Help"));
    EXPECT_EQ(running.frame.CanvasWidget()->size(), QSize(kCanvasWidth, kCanvasHeight));

    running.Click(ButtonId::FrequencyAnalyses);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Frequency Analyzer"));
    // A null pointer means the button is not offered: the main window's own button must go when
    // the view's buttons appear.
    EXPECT_EQ(running.frame.Button(ButtonId::FrequencyAnalyses), nullptr);
    EXPECT_NE(running.frame.Button(ButtonId::PeriodTwoYears), nullptr);
    EXPECT_NE(running.frame.MenuAction(CommandId::HelpFrequencyAnalyzer), nullptr);
    EXPECT_EQ(running.frame.MenuAction(CommandId::About), nullptr);
    EXPECT_EQ(running.frame.size(), running.frame.minimumSize()); // fixed size, same for every window
}

TEST(AnalyzerFrame, ClosingAViewRestoresTheMainWindowWithItsMenuEnabled)
{
    RunningFrame running;
    const QSize mainSize = running.frame.size();
    running.Click(ButtonId::FrequencyChart);
    running.Click(ButtonId::OpenSubView);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Frequency Chart"));
    running.Click(ButtonId::LeaveSubView);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Frequency Chart - Select Date"));
    // Closing the chart must bring back the selector's whole menu, with all eight period commands
    // and its help item, not just its title.
    for (CommandId command :
         {GoBackCommand(0), GoBackCommand(1), GoBackCommand(2), GoBackCommand(3), GoForwardCommand(0),
          GoForwardCommand(1), GoForwardCommand(2), GoForwardCommand(3), CommandId::HelpFrequencyChartSelector}) {
        // Asserted rather than expected, because the next line dereferences the action.
        ASSERT_NE(running.frame.MenuAction(command), nullptr) << command;
        EXPECT_TRUE(running.frame.MenuAction(command)->isEnabled()) << command;
    }
    running.Click(ButtonId::ExitView);
    EXPECT_EQ(running.frame.windowTitle(), QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));
    ASSERT_NE(running.frame.MenuAction(CommandId::About), nullptr);
    EXPECT_TRUE(running.frame.MenuAction(CommandId::About)->isEnabled());
    EXPECT_EQ(running.frame.size(), mainSize);
}

TEST(AnalyzerFrame, ChartAreaRepaintDoesNotEraseTheBackingImage)
{
    RunningFrame running;
    running.frame.DrawNow([](Canvas& canvas) { canvas.DrawLine(5, 5, 6, 5, LineStyle::Solid, 1, Colour::Red); });
    // This only marks the area. The repaint happens when BackingImage() is read on the next line,
    // and the red pixel drawn outside the title picture must survive it.
    running.frame.InvalidateChartArea();
    const QImage& image = running.frame.BackingImage();
    EXPECT_EQ(image.pixelColor(5, 5), QtCanvas::ToQColor(Colour::Red));
    // The title picture is painted there again.
    EXPECT_NE(image.pixelColor(220 + 99, 40 + 85), QtCanvas::ToQColor(Colour::LightGrey));
}

TEST(AnalyzerFrame, HelpCommandsReachTheDialogRunner)
{
    RunningFrame running;
    running.Choose(CommandId::About);
    // Comparing the whole list also catches a command that is passed on twice.
    EXPECT_EQ(running.dialogs, std::vector<CommandId>{CommandId::About});
    EXPECT_EQ(running.ViewState(), ViewCode::MainOnly);
}

} // namespace

namespace {

TEST(AnalyzerFrame, EveryViewOpensAndExitsThroughItsButtons)
{
    for (const WindowDescriptor& kind : WindowDescriptors()) {
        // The main window is where a frame starts, so there is nothing to press to open it.
        if (kind.code == ViewCode::MainOnly)
            continue;
        RunningFrame running;
        for (const ButtonId button : PressesToOpen(kind.code))
            running.Click(button);
        EXPECT_EQ(running.ViewState(), kind.code);
        EXPECT_EQ(running.frame.windowTitle(), QString::fromStdString(kind.caption)) << kind.code;
        // A sub view and a plain view close with different buttons, yet both must end in the state
        // their descriptor names as the selector.
        running.Click(kind.IsSubView() ? ButtonId::LeaveSubView : ButtonId::ExitView);
        EXPECT_EQ(running.ViewState(), kind.selector) << kind.code;
    }
}

// The frame repaints an invalidated chart area only when the image is next read: by
// then every handler has made its change, so the repaint itself changes nothing.
TEST(AnalyzerFrame, ThePendingRepaintChangesNoState)
{
    struct Click {
        int x, y;
    };
    const struct {
        const char* name;
        std::vector<ButtonId> presses;
        std::vector<Click> clicks;
        std::optional<ButtonId> then = std::nullopt; // pressed after the clicks
    } cases[] = {
        {"conjunction click", {ButtonId::ConjunctionAnalyses}, {{265, 200}}},
        {"conjunction click, then a period", {ButtonId::ConjunctionAnalyses}, {{265, 200}}, ButtonId::PeriodSixWeeks},
        {"new random set", {ButtonId::RandomGenerator, ButtonId::GenerateRandom}, {}},
        {"patterns click", {ButtonId::Patterns}, {{300, 100}}},
        {"data entry click", {ButtonId::EnterData, ButtonId::OneDrawAhead, ButtonId::OpenSubView}, {{60, 160}}},
        {"skipping habit number", {ButtonId::SkippingHabit, ButtonId::NumberUp}, {}},
        {"regression number", {ButtonId::RegressionAnalyses, ButtonId::NumberDown}, {}},
    };
    for (const auto& c : cases) {
        RunningFrame running;
        AnalyzerApplication& application = running.frame.Application();
        // Presses and clicks go straight to the application and the image is not read in between,
        // so the repaint is still pending at the flush.
        for (const ButtonId button : c.presses)
            application.PressButton(button);
        for (const Click& click : c.clicks)
            application.LeftButtonDown(click.x, click.y);
        if (c.then)
            application.PressButton(*c.then);
        // This must be a copy: a reference would follow the live state and compare it with itself.
        const SharedState before = running.State();
        running.frame.FlushPendingPaint();
        EXPECT_TRUE(running.State() == before) << c.name;
    }
}

TEST(AnalyzerFrame, NumberButtonsWrapTheTestedNumber)
{
    RunningFrame running;
    running.Click(ButtonId::RegressionAnalyses);
    running.Click(ButtonId::NumberDown);
    // The numbers 1 to 44 form a ring: down from the initial 1 gives 44, and up from 44 gives 1
    // again.
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 44);
    running.Click(ButtonId::NumberUp);
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 1);
    running.Choose(NumberCommand(44));
    EXPECT_EQ(running.frame.Application().State().TestedNumber, 44);
}

} // namespace
