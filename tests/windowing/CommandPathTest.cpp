#include "windowing/CommandNumbers.h"
#include "support/FakeWindowSystem.h"
#include "views/MainWindow.h"
#include "windowing/ViewCodes.h"
#include "windowing/ViewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<int> ButtonIds(const ViewWindow& window)
{
    std::vector<int> ids;
    for (const auto& button : window.Buttons())
        ids.push_back(button.id);
    return ids;
}

struct OpenCase {
    const char* name;
    std::vector<int> presses; // main window button, then the selector's 1020 for a sub-view
    int viewState;
    const char* caption;
    const char* menu;
    std::vector<int> buttons;
    bool resetsPeriod;
};

const std::vector<OpenCase>& OpenCases()
{
    static const std::vector<OpenCase> cases = {
        {"frequency analyzer", {1000}, 1, "Frequency Analyzer", "menu1", {717, 718, 719, 720, 721, 1013}, true},
        {"regression analyzer", {1001}, 2, "Regression Analyzer", "menu2", {1015, 1016, 1013}, true},
        {"conjunction analyzer", {1002}, 3, "Conjunction Analyzer", "menu3", {717, 718, 719, 720, 721, 1013}, true},
        {"overdue chart", {1003}, 4, "'OVERDUE' Chart", "menu4", {1013}, true},
        {"frequency chart selector", {1004}, 5, "Frequency Chart - Select Date", "menu5",
         {1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026}, false},
        {"patterns", {1005}, 6, "Patterns", "menu6", {1013}, true},
        {"entry selector", {1006}, 7, "Enter New or Change Old Data - Select Date", "menu7",
         {1020, 1013, 1021, 1023, 1022, 1024, 1026}, false},
        {"trend graph selector", {1007}, 8, "Archives - Trend Graph Select Date", "menu8",
         {1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026}, false},
        {"skipping habit table", {1008}, 9, "Skipping Habit Table", "menu9", {1015, 1016, 1013}, true},
        {"random generator", {1009}, 10, "Random Numbers Generator", "menu0", {1019, 1013}, false},
        {"frequency chart", {1004, 1020}, 11, "Frequency Chart", "menu_1", {1017}, false},
        {"trend graph", {1007, 1020}, 12, "Trend Graph", "menu_2", {1015, 1016, 1017}, false},
        {"data entry", {1006, 1020}, 13, "Enter New Data", "menu_3", {1000, 1017}, false},
    };
    return cases;
}

TEST(WindowFamily, StartUpInitialisesTheSharedState)
{
    TestApplication test;
    EXPECT_EQ(test.State().ViewState, 0);
    EXPECT_EQ(test.State().TestedNumber, 1);
    EXPECT_EQ(test.State().history.TotalDraws(), 217);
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
        test.State().TimePeriod = 4;
        for (int press : c.presses)
            test.application->PressButton(press);
        const ViewWindow& top = test.application->TopWindow();
        EXPECT_EQ(test.State().ViewState, c.viewState) << c.name;
        EXPECT_EQ(top.Caption(), c.caption) << c.name;
        EXPECT_EQ(top.Menu().name, c.menu) << c.name;
        EXPECT_EQ(ButtonIds(top), c.buttons) << c.name;
        EXPECT_EQ(test.State().TimePeriod, c.resetsPeriod ? 1 : 4) << c.name;
        EXPECT_EQ(top.Menu().popups.back().caption, "Help") << c.name;
        EXPECT_EQ(test.application->OpenWindowCount(), static_cast<int>(c.presses.size()) + 1) << c.name;
    }
}

TEST(WindowFamily, ExitReturnsEveryViewToTheStateBelow)
{
    for (const auto& c : OpenCases()) {
        TestApplication test;
        for (int press : c.presses)
            test.application->PressButton(press);
        const bool subView = c.presses.size() == 2;
        // A sub-view returns to its selector, a view to the main window.
        const int below = subView ? OpenCases()[static_cast<std::size_t>(c.presses[0] - 1000)].viewState : 0;
        test.application->PressButton(subView ? kButtonLeaveSubView : kButtonExitView);
        EXPECT_EQ(test.State().ViewState, below) << c.name;
        EXPECT_EQ(test.application->OpenWindowCount(), subView ? 2 : 1) << c.name;
    }
}

TEST(WindowFamily, OpeningAViewGreysTheMainMenuUntilItsExit)
{
    TestApplication test;
    ViewWindow& main = test.application->MainWindowOf();
    test.application->PressButton(1005);
    for (int command : {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118})
        EXPECT_FALSE(main.IsMenuItemEnabled(command)) << command;
    test.application->PressButton(kButtonExitView);
    for (int command : {12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118})
        EXPECT_TRUE(main.IsMenuItemEnabled(command)) << command;
}

TEST(WindowFamily, SubViewGreysTheSelectorMenuUntilItLeaves)
{
    const struct {
        int button;
        int help;
        bool navigation;
    } cases[] = {{1004, 1131, true}, {1007, 1161, true}, {1006, 1151, false}};
    for (const auto& c : cases) {
        TestApplication test;
        test.application->PressButton(c.button);
        ViewWindow& selector = test.application->TopWindow();
        test.application->PressButton(kButtonOpenSubView);
        EXPECT_FALSE(selector.IsMenuItemEnabled(c.help)) << c.button;
        for (int command : {301, 302, 303, 304, 401, 402, 403, 404})
            EXPECT_EQ(selector.IsMenuItemEnabled(command), !c.navigation) << c.button << " item " << command;
        // The selector's Exit is inert while its sub-view is open.
        selector.Execute(kButtonExitView);
        EXPECT_GT(test.State().ViewState, 10) << c.button;
        EXPECT_EQ(test.application->OpenWindowCount(), 3) << c.button;
        test.application->PressButton(kButtonLeaveSubView);
        EXPECT_TRUE(selector.IsMenuItemEnabled(c.help)) << c.button;
        for (int command : {301, 302, 303, 304, 401, 402, 403, 404})
            EXPECT_TRUE(selector.IsMenuItemEnabled(command)) << c.button << " item " << command;
    }
}

TEST(WindowFamily, MainWindowButtonsAreInertWhileAViewIsOpen)
{
    TestApplication test;
    test.application->PressButton(1000);
    ViewWindow& main = test.application->MainWindowOf();
    main.Execute(1001);
    main.Execute(kButtonExitProgram);
    EXPECT_EQ(test.State().ViewState, 1);
    EXPECT_EQ(test.application->OpenWindowCount(), 2);
    EXPECT_EQ(test.windows.quits, 0);
    test.application->PressButton(kButtonExitView);
    test.application->PressButton(kButtonExitProgram);
    EXPECT_EQ(test.windows.quits, 1);
}

TEST(WindowFamily, ButtonsTheTopWindowLacksDoNothing)
{
    TestApplication test;
    test.application->PressButton(1000);
    test.application->PressButton(1015);
    test.application->PressButton(1020);
    test.application->PressButton(1010);
    EXPECT_EQ(test.State().TestedNumber, 1);
    EXPECT_EQ(test.State().ViewState, 1);
    EXPECT_EQ(test.windows.quits, 0);
}

TEST(SharedCommands, TestedNumberWrapsAtBothEnds)
{
    TestApplication test;
    test.application->PressButton(1001);
    test.application->PressButton(kButtonNumberDown);
    EXPECT_EQ(test.State().TestedNumber, 44);
    test.application->PressButton(kButtonNumberUp);
    EXPECT_EQ(test.State().TestedNumber, 1);
    test.application->ChooseMenuItem(644);
    EXPECT_EQ(test.State().TestedNumber, 44);
    EXPECT_EQ(test.windows.invalidations, 3);
}

TEST(SharedCommands, TimePeriodFromButtonsAndMenu)
{
    TestApplication test;
    test.application->PressButton(1000);
    test.application->PressButton(721);
    EXPECT_EQ(test.State().TimePeriod, 5);
    EXPECT_EQ(test.windows.invalidations, 1);
    test.application->PressButton(1013);
    test.application->PressButton(1008);
    test.application->ChooseMenuItem(106);
    EXPECT_EQ(test.State().TimePeriod, 6);
}

TEST(SharedCommands, SkippingHabitChangesRedrawTheTableInsteadOfInvalidating)
{
    TestApplication test;
    test.application->PressButton(1008);
    test.application->PressButton(kButtonNumberUp);
    test.application->ChooseMenuItem(610);
    test.application->ChooseMenuItem(103);
    EXPECT_EQ(test.State().TestedNumber, 10);
    EXPECT_EQ(test.State().TimePeriod, 3);
    EXPECT_EQ(test.windows.invalidations, 0);
}

TEST(SharedCommands, MenuCommandsTheTopMenuLacksOrGreysAreIgnored)
{
    TestApplication test;
    test.application->ChooseMenuItem(644); // not in the main menu
    EXPECT_EQ(test.State().TestedNumber, 1);
    test.application->PressButton(1001);
    test.application->ChooseMenuItem(106); // menu2 has no period pop-up
    EXPECT_EQ(test.State().TimePeriod, 1);
}

TEST(SharedCommands, HelpCommandsOpenTheirDialog)
{
    TestApplication test;
    test.application->ChooseMenuItem(117);
    test.application->ChooseMenuItem(12);
    test.application->PressButton(1008);
    test.application->ChooseMenuItem(117);
    EXPECT_EQ(test.windows.dialogs, (std::vector<int>{117, 12, 117}));
    test.application->ChooseMenuItem(12); // greyed in the main menu, and not in menu9
    EXPECT_EQ(test.windows.dialogs.size(), 3u);
}

TEST(SharedCommands, CommandsClimbFromTheFocusWindowThroughItsOwners)
{
    TestApplication test;
    test.application->PressButton(1004);
    test.application->PressButton(1020);
    // No window has an entry: the command reaches the main window and is ignored.
    test.application->SendCommand(CM_ENTRY_SAVE);
    EXPECT_EQ(test.State().ViewState, 11);
    // A shared entry is handled by the window on top.
    test.application->SendCommand(605);
    EXPECT_EQ(test.State().TestedNumber, 5);
    EXPECT_EQ(test.windows.invalidations, 1);
}

} // namespace
