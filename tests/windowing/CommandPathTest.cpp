/*
 * Drives a whole application on a fake window system and checks how button presses and menu
 * choices travel to the windows and change the shared state. PressButton and ChooseMenuItem act on
 * the window on top, while Execute hands a command straight to a chosen window, which is how the
 * tests reach a window lying underneath. Opening a view stacks a window and greys the menu below
 * it, and leaving the view undoes both. The table in OpenCases describes each view once and serves
 * both the opening and the closing tests. Tests build their own TestApplication, so counters such
 * as quits and invalidations start afresh.
 */
#include "support/FakeWindowSystem.h"
#include "views/WindowRegistry.h"
#include "windowing/CommandNumbers.h"
#include "windowing/ViewCodes.h"
#include "windowing/ViewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Keeps the order in which the window lists its buttons, so comparing the result with a case
// checks the order as well as the set.
std::vector<ButtonId> ButtonIds(const ViewWindow& window)
{
    std::vector<ButtonId> ids;
    for (const auto& button : window.Buttons())
        ids.push_back(button.id);
    return ids;
}

// The navigation items of the selector menus, with arguments 0 to 3 in each direction. The
// sub-view test expects them to be greyed for two of the three selectors.
constexpr CommandId kNavigationCommands[] = {GoBackCommand(0),    GoBackCommand(1),    GoBackCommand(2),
                                             GoBackCommand(3),    GoForwardCommand(0), GoForwardCommand(1),
                                             GoForwardCommand(2), GoForwardCommand(3)};

// One way to open a view and what the window on top must then look like. The number of presses
// also tells the kind of window: one press opens a view, two open a sub-view through its selector.
struct OpenCase {
    const char* name;
    std::vector<ButtonId> presses; // main window button, then the selector's open button for a sub-view
    ViewCode viewState;
    const char* caption;
    const char* menu;
    std::vector<ButtonId> buttons;
    // True when opening the view sets TimePeriod back to 1, false when the earlier choice
    // survives.
    bool resetsPeriod;
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The order of the cases does not matter, but the order of the buttons within a case
// does.
const std::vector<OpenCase>& OpenCases()
{
    using enum ButtonId;
    static const std::vector<OpenCase> cases = {
        {"frequency analyzer",
         {FrequencyAnalyses},
         ViewCode::FrequencyAnalyzer,
         "Frequency Analyzer",
         "menu1",
         {PeriodTwoYears, PeriodOneYear, PeriodSixMonths, PeriodThreeMonths, PeriodSixWeeks, ExitView},
         true},
        {"regression analyzer",
         {RegressionAnalyses},
         ViewCode::RegressionAnalyzer,
         "Regression Analyzer",
         "menu2",
         {NumberDown, NumberUp, ExitView},
         true},
        {"conjunction analyzer",
         {ConjunctionAnalyses},
         ViewCode::ConjunctionAnalyzer,
         "Conjunction Analyzer",
         "menu3",
         {PeriodTwoYears, PeriodOneYear, PeriodSixMonths, PeriodThreeMonths, PeriodSixWeeks, ExitView},
         true},
        {"overdue chart", {OverdueChart}, ViewCode::OverdueChart, "'OVERDUE' Chart", "menu4", {ExitView}, true},
        {"frequency chart selector",
         {FrequencyChart},
         ViewCode::FrequencyChartSelector,
         "Frequency Chart - Select Date",
         "menu5",
         {OpenSubView, ExitView, OneDrawBack, EightDrawsBack, FirstDraw, OneDrawAhead, EightDrawsAhead, LastDraw},
         false},
        {"patterns", {Patterns}, ViewCode::Patterns, "Patterns", "menu6", {ExitView}, true},
        {"entry selector",
         {EnterData},
         ViewCode::EntrySelector,
         "Enter New or Change Old Data - Select Date",
         "menu7",
         {OpenSubView, ExitView, OneDrawBack, EightDrawsBack, OneDrawAhead, EightDrawsAhead, LastDraw},
         false},
        {"trend graph selector",
         {ArchivesAndTrend},
         ViewCode::TrendGraphSelector,
         "Archives - Trend Graph Select Date",
         "menu8",
         {OpenSubView, ExitView, OneDrawBack, EightDrawsBack, FirstDraw, OneDrawAhead, EightDrawsAhead, LastDraw},
         false},
        {"skipping habit table",
         {SkippingHabit},
         ViewCode::SkippingHabit,
         "Skipping Habit Table",
         "menu9",
         {NumberDown, NumberUp, ExitView},
         true},
        {"random generator",
         {RandomGenerator},
         ViewCode::RandomGenerator,
         "Random Numbers Generator",
         "menu0",
         {GenerateRandom, ExitView},
         false},
        {"frequency chart",
         {FrequencyChart, OpenSubView},
         ViewCode::FrequencyChart,
         "Frequency Chart",
         "menu_1",
         {LeaveSubView},
         false},
        {"trend graph",
         {ArchivesAndTrend, OpenSubView},
         ViewCode::TrendGraph,
         "Trend Graph",
         "menu_2",
         {NumberDown, NumberUp, LeaveSubView},
         false},
        {"data entry",
         {EnterData, OpenSubView},
         ViewCode::DataEntry,
         "Enter New Data",
         "menu_3",
         {SaveEntry, LeaveSubView},
         false},
    };
    return cases;
}

TEST(WindowFamily, StartUpInitialisesTheSharedState)
{
    TestApplication test;
    EXPECT_EQ(test.application->ViewState(), ViewCode::MainOnly);
    EXPECT_EQ(test.State().TestedNumber, 1);
    EXPECT_EQ(test.State().history.TotalDraws(), 217);
    // Works on a copy, so that sorting leaves the shared set alone. Once sorted, equal numbers are
    // neighbours, which lets adjacent_find detect a repeat, and the first and last elements bound
    // all the others within 1 to 44.
    auto set = test.State().RandomSet;
    std::sort(set.begin(), set.end());
    EXPECT_TRUE(std::adjacent_find(set.begin(), set.end()) == set.end());
    EXPECT_GE(set.front(), 1);
    EXPECT_LE(set.back(), 44);
    EXPECT_EQ(test.application->TopWindow().Caption(), "Velmora 'Lotto 6/44' Analyzer");
    // The main window's paint only draws the title picture.
    ASSERT_EQ(test.windows.paint.Calls().size(), 1u);
    EXPECT_EQ(Describe(test.windows.paint.Calls()[0]), "picture at (220,40)");
}

TEST(WindowFamily, EveryViewOpensWithItsCaptionMenuAndButtons)
{
    for (const auto& c : OpenCases()) {
        TestApplication test;
        // Any value but 1 would do here. Starting from 4 makes a reset to 1 distinguishable from a
        // period left untouched.
        test.State().TimePeriod = 4;
        for (ButtonId press : c.presses)
            test.application->PressButton(press);
        const ViewWindow& top = test.application->TopWindow();
        EXPECT_EQ(test.application->ViewState(), c.viewState) << c.name;
        // PressesToOpen has to arrive at the same path as the one written out in the case, for
        // example FrequencyChart and then OpenSubView for the frequency chart.
        EXPECT_EQ(PressesToOpen(c.viewState), c.presses) << c.name;
        EXPECT_EQ(top.Caption(), c.caption) << c.name;
        EXPECT_EQ(top.Menu().name, c.menu) << c.name;
        EXPECT_EQ(ButtonIds(top), c.buttons) << c.name;
        EXPECT_EQ(test.State().TimePeriod, c.resetsPeriod ? 1 : 4) << c.name;
        EXPECT_EQ(top.Menu().popups.back().caption, "Help") << c.name;
        // Each press adds one window on top of the main window: a view gives 1 + 1 = 2, a sub-view
        // 2 + 1 = 3.
        EXPECT_EQ(test.application->OpenWindowCount(), static_cast<int>(c.presses.size()) + 1) << c.name;
    } // Every kind of the registry but the main window has its case here.
    // The extra one is the main window, which no press opens. A kind added to the registry without
    // a case fails here.
    EXPECT_EQ(OpenCases().size() + 1, WindowDescriptors().size());
}

TEST(WindowFamily, ExitReturnsEveryViewToTheStateBelow)
{
    for (const auto& c : OpenCases()) {
        TestApplication test;
        for (ButtonId press : c.presses)
            test.application->PressButton(press);
        const bool subView = c.presses.size() == 2;
        // A sub-view returns to its selector, a view to the main window.
        const ViewCode below = subView ? DescriptorOf(c.viewState).selector : ViewCode::MainOnly;
        // The two kinds of window close with different buttons: the sub-views have LeaveSubView
        // and no ExitView.
        test.application->PressButton(subView ? ButtonId::LeaveSubView : ButtonId::ExitView);
        EXPECT_EQ(test.application->ViewState(), below) << c.name;
        // Only the top window closes. After a sub-view the selector and the main window remain,
        // after a view the main window alone.
        EXPECT_EQ(test.application->OpenWindowCount(), subView ? 2 : 1) << c.name;
    }
}

TEST(WindowFamily, OpeningAViewGreysTheMainMenuUntilItsExit)
{
    TestApplication test;
    // Held by reference because TopWindow returns the view once it is open, while the greying has
    // to be read from the window below.
    ViewWindow& main = test.application->MainWindowOf();
    test.application->PressButton(ButtonId::Patterns);
    for (const MenuItem& item : DescriptorOf(ViewCode::MainOnly).menu.popups.back().items)
        EXPECT_FALSE(main.IsMenuItemEnabled(item.command)) << item.command;
    EXPECT_FALSE(main.IsMenuItemEnabled(CommandId::About));
    test.application->PressButton(ButtonId::ExitView);
    // The exit must enable every item that opening the view had greyed, About included, or the
    // main menu would stay partly dead.
    for (const MenuItem& item : DescriptorOf(ViewCode::MainOnly).menu.popups.back().items)
        EXPECT_TRUE(main.IsMenuItemEnabled(item.command)) << item.command;
    EXPECT_TRUE(main.IsMenuItemEnabled(CommandId::About));
}

TEST(WindowFamily, SubViewGreysTheSelectorMenuUntilItLeaves)
{
    const struct {
        ButtonId button;
        CommandId help;
        // Whether the sub-view greys the navigation items too. It does not for the entry selector,
        // where they must still read as enabled while the sub-view is open.
        bool navigation;
    } cases[] = {{ButtonId::FrequencyChart, CommandId::HelpFrequencyChartSelector, true},
                 {ButtonId::ArchivesAndTrend, CommandId::HelpTrendSelector, true},
                 {ButtonId::EnterData, CommandId::HelpEntrySelector, false}};
    for (const auto& c : cases) {
        TestApplication test;
        test.application->PressButton(c.button);
        // Taken before the sub-view opens, since TopWindow gives the sub-view afterwards. The same
        // reference is used again after the sub-view has closed.
        ViewWindow& selector = test.application->TopWindow();
        test.application->PressButton(ButtonId::OpenSubView);
        EXPECT_FALSE(selector.IsMenuItemEnabled(c.help)) << c.button;
        for (CommandId command : kNavigationCommands)
            EXPECT_EQ(selector.IsMenuItemEnabled(command), !c.navigation) << c.button << " item " << command;
        // The selector's Exit is inert while its sub-view is open.
        selector.Execute(NumberOf(ButtonId::ExitView));
        // Exit sent to the selector must not pull it out from under its sub-view: the sub-view is
        // still on top and the main window, the selector and the sub-view make three.
        EXPECT_TRUE(test.application->TopWindow().Descriptor().IsSubView()) << c.button;
        EXPECT_EQ(test.application->OpenWindowCount(), 3) << c.button;
        test.application->PressButton(ButtonId::LeaveSubView);
        EXPECT_TRUE(selector.IsMenuItemEnabled(c.help)) << c.button;
        for (CommandId command : kNavigationCommands)
            EXPECT_TRUE(selector.IsMenuItemEnabled(command)) << c.button << " item " << command;
    }
}

TEST(WindowFamily, MainWindowButtonsAreInertWhileAViewIsOpen)
{
    TestApplication test;
    test.application->PressButton(ButtonId::FrequencyAnalyses);
    ViewWindow& main = test.application->MainWindowOf();
    // Execute addresses the main window directly. PressButton would act on the analyzer on top,
    // which has neither of these buttons, and so would prove nothing about the main window.
    main.Execute(NumberOf(ButtonId::RegressionAnalyses));
    main.Execute(NumberOf(ButtonId::ExitProgram));
    EXPECT_EQ(test.application->ViewState(), ViewCode::FrequencyAnalyzer);
    EXPECT_EQ(test.application->OpenWindowCount(), 2);
    EXPECT_EQ(test.windows.quits, 0);
    test.application->PressButton(ButtonId::ExitView);
    // The same button that was ignored above now quits, which shows that the block ends with the
    // view and that the quit counter does work.
    test.application->PressButton(ButtonId::ExitProgram);
    EXPECT_EQ(test.windows.quits, 1);
}

TEST(WindowFamily, ButtonsTheTopWindowLacksDoNothing)
{
    TestApplication test;
    test.application->PressButton(ButtonId::FrequencyAnalyses);
    // The frequency analyzer has period buttons and Exit only, so none of these three presses
    // finds a button. Each would leave a trace if it got through: another number, another view or
    // a quit.
    test.application->PressButton(ButtonId::NumberDown);
    test.application->PressButton(ButtonId::OpenSubView);
    test.application->PressButton(ButtonId::ExitProgram);
    EXPECT_EQ(test.State().TestedNumber, 1);
    EXPECT_EQ(test.application->ViewState(), ViewCode::FrequencyAnalyzer);
    EXPECT_EQ(test.windows.quits, 0);
}

TEST(SharedCommands, TestedNumberWrapsAtBothEnds)
{
    TestApplication test;
    test.application->PressButton(ButtonId::RegressionAnalyses);
    // The number starts at 1, so one step down wraps to 44 and one step up from there wraps back
    // to 1.
    test.application->PressButton(ButtonId::NumberDown);
    EXPECT_EQ(test.State().TestedNumber, 44);
    test.application->PressButton(ButtonId::NumberUp);
    EXPECT_EQ(test.State().TestedNumber, 1);
    test.application->ChooseMenuItem(NumberCommand(44));
    EXPECT_EQ(test.State().TestedNumber, 44);
    // One invalidation for each of the three changes: down, up and the menu choice. Opening the
    // view adds none.
    EXPECT_EQ(test.windows.invalidations, 3);
}

TEST(SharedCommands, TimePeriodFromButtonsAndMenu)
{
    TestApplication test;
    test.application->PressButton(ButtonId::FrequencyAnalyses);
    test.application->PressButton(ButtonId::PeriodSixWeeks);
    // The last of the five period buttons stands for period 5. Period 6 has no button and is
    // reached through a menu.
    EXPECT_EQ(test.State().TimePeriod, 5);
    EXPECT_EQ(test.windows.invalidations, 1);
    test.application->PressButton(ButtonId::ExitView);
    test.application->PressButton(ButtonId::SkippingHabit);
    // This view has no period buttons, so its menu is the only way to set the period. The 5 chosen
    // before is already gone, because opening the view resets the period to 1.
    test.application->ChooseMenuItem(PeriodCommand(6));
    EXPECT_EQ(test.State().TimePeriod, 6);
}

TEST(SharedCommands, SkippingHabitChangesRedrawTheTableInsteadOfInvalidating)
{
    TestApplication test;
    test.application->PressButton(ButtonId::SkippingHabit);
    test.application->PressButton(ButtonId::NumberUp);
    test.application->ChooseMenuItem(NumberCommand(10));
    test.application->ChooseMenuItem(PeriodCommand(3));
    EXPECT_EQ(test.State().TestedNumber, 10);
    EXPECT_EQ(test.State().TimePeriod, 3);
    // All three changes reached the state, yet none was counted as an invalidation. The other
    // views count one per change, so code shared between the views must keep this one apart.
    EXPECT_EQ(test.windows.invalidations, 0);
}

TEST(SharedCommands, MenuCommandsTheTopMenuLacksOrGreysAreIgnored)
{
    TestApplication test;
    test.application->ChooseMenuItem(NumberCommand(44)); // not in the main menu
    // Choosing 44 has no effect, so the number keeps its starting value of 1.
    EXPECT_EQ(test.State().TestedNumber, 1);
    test.application->PressButton(ButtonId::RegressionAnalyses);
    test.application->ChooseMenuItem(PeriodCommand(6)); // menu2 has no period pop-up
    EXPECT_EQ(test.State().TimePeriod, 1);
}

TEST(SharedCommands, HelpCommandsOpenTheirDialog)
{
    TestApplication test;
    test.application->ChooseMenuItem(CommandId::HelpSkippingHabit);
    test.application->ChooseMenuItem(CommandId::About);
    // From here on the view's menu is on top. The help command is offered there as well as in the
    // main menu, which is why the same command appears twice in the expected list.
    test.application->PressButton(ButtonId::SkippingHabit);
    test.application->ChooseMenuItem(CommandId::HelpSkippingHabit);
    EXPECT_EQ(test.windows.dialogs,
              (std::vector<CommandId>{CommandId::HelpSkippingHabit, CommandId::About, CommandId::HelpSkippingHabit}));
    test.application->ChooseMenuItem(CommandId::About); // greyed in the main menu, and not in menu9
    EXPECT_EQ(test.windows.dialogs.size(), 3u);
}

TEST(SharedCommands, CommandsClimbFromTheFocusWindowThroughItsOwners)
{
    TestApplication test;
    test.application->PressButton(ButtonId::FrequencyChart);
    test.application->PressButton(ButtonId::OpenSubView);
    // No window has an entry: the command reaches the main window and is ignored.
    test.application->SendCommand(CommandId::CM_ENTRY_SAVE);
    EXPECT_EQ(test.application->ViewState(), ViewCode::FrequencyChart);
    // A shared entry is handled by the window on top.
    test.application->SendCommand(NumberCommand(5));
    // The number changes from its initial 1 although a sub-view is on top, and the single
    // invalidation shows that the command was handled once and not again by each owner.
    EXPECT_EQ(test.State().TestedNumber, 5);
    EXPECT_EQ(test.windows.invalidations, 1);
}

} // namespace
