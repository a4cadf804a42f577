#include "windowing/CommandNumbers.h"
#include "windowing/DialogResources.h"
#include "support/FakeWindowSystem.h"
#include "windowing/MenuResources.h"
#include "windowing/ViewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

struct DialogCase {
    int command;
    const char* name;
    const char* caption;
    std::vector<int> presses;   // the buttons that open a window whose menu offers the command
    const char* menu;
};

const std::vector<DialogCase>& DialogCases()
{
    static const std::vector<DialogCase> cases = {
        {12, "ABOUT", "About ", {}, "menum"},
        {109, "DIALOG_1", "Frequency Analyses Help", {1000}, "menu1"},
        {110, "DIALOG_2", "Regression Analyses Help", {1001}, "menu2"},
        {111, "DIALOG_3", "Conjunction Analyses Help", {1002}, "menu3"},
        {112, "DIALOG_4", "'OVERDUE' Chart Analyses Help", {1003}, "menu4"},
        {113, "DIALOG_5", "Frequency Chart Help", {}, "menum"},
        {1131, "DIALOG_5A", "Frequency Chart - Select Date Help", {1004}, "menu5"},
        {1132, "DIALOG_5B", "Frequency Chart Help", {1004, 1020}, "menu_1"},
        {114, "DIALOG_6", "'PATTERNS' Analyses Help", {1005}, "menu6"},
        {115, "DIALOG_7", "Enter New or Change Old Data Help", {}, "menum"},
        {1151, "DIALOG_7A", "Enter New or Change Old Data - Select Date Help", {1006}, "menu7"},
        {1152, "DIALOG_7B", "Enter New or Change Old Data Help", {1006, 1020}, "menu_3"},
        {116, "DIALOG_8", "Archives and Trend Graph Help", {}, "menum"},
        {1161, "DIALOG_8A", "Archives and Trend Graph - Select Date Help", {1007}, "menu8"},
        {1162, "DIALOG_8B", "Trend Graph Help", {1007, 1020}, "menu_2"},
        {117, "DIALOG_9", "Skipping Habit Table Help", {1008}, "menu9"},
        {118, "DIALOG_0", "Random Number Generator Help", {1009}, "menu0"},
    };
    return cases;
}

std::vector<std::string> Texts(const DialogResource& dialog)
{
    std::vector<std::string> texts;
    for (const auto& control : dialog.controls) {
        if (control.kind == DialogControlKind::Text || control.kind == DialogControlKind::CentredText)
            texts.push_back(control.text);
    }
    return texts;
}

// The help items of a menu: the commands of its last pop-up.
std::vector<int> HelpItems(const MenuResource& menu)
{
    std::vector<int> commands;
    for (const auto& item : menu.popups.back().items)
        commands.push_back(item.command);
    return commands;
}

TEST(DialogResources, EveryDialogCommandHasItsOwnDialog)
{
    std::set<std::string> names;
    for (const auto& c : DialogCases()) {
        const DialogResource* dialog = DialogForCommand(c.command);
        ASSERT_NE(dialog, nullptr) << c.command;
        EXPECT_EQ(dialog->name, c.name) << c.command;
        EXPECT_EQ(dialog->caption, c.caption) << c.command;
        EXPECT_EQ(dialog->command, c.command) << c.name;
        EXPECT_EQ(dialog->font, c.command == kCommandAbout ? DialogFont::System : DialogFont::Default) << c.name;
        names.insert(dialog->name);
    }
    EXPECT_EQ(names.size(), DialogCases().size());
    EXPECT_EQ(DialogResources().size(), DialogCases().size());
}

TEST(DialogResources, OnlyTheDialogCommandsOpenADialog)
{
    for (int command = 0; command <= 12000; ++command)
        EXPECT_EQ(DialogForCommand(command) != nullptr, IsDialogCommand(command)) << command;
}

TEST(DialogResources, SharedCaptionsBelongToDifferentDialogs)
{
    const std::pair<int, int> pairs[] = {{113, kCommandHelpFrequencyChart}, {115, kCommandHelpDataEntry}};
    for (const auto& [first, second] : pairs) {
        const DialogResource& a = *DialogForCommand(first);
        const DialogResource& b = *DialogForCommand(second);
        EXPECT_EQ(a.caption, b.caption) << first << " and " << second;
        EXPECT_NE(a.name, b.name) << first << " and " << second;
        EXPECT_NE(Texts(a), Texts(b)) << first << " and " << second;
    }
}

TEST(DialogResources, TheAboutBoxHoldsItsTextsIconButtonAndFrame)
{
    const DialogResource& about = *DialogForCommand(kCommandAbout);
    ASSERT_EQ(about.controls.size(), 5U);
    EXPECT_EQ(about.controls[0].id, 102);
    EXPECT_EQ(about.controls[0].kind, DialogControlKind::CentredText);
    EXPECT_EQ(about.controls[0].text, "Velmora  'Lotto 6/44' Analyzer");
    EXPECT_EQ(about.controls[1].id, 103);
    EXPECT_EQ(about.controls[1].text, "for MS-Windows 3.0 and Up");
    EXPECT_EQ(about.controls[2].kind, DialogControlKind::Icon);
    EXPECT_EQ(about.controls[3].kind, DialogControlKind::PushButton);
    EXPECT_EQ(about.controls[4].kind, DialogControlKind::Frame);
    const DialogRect frame = about.controls[4].rect;
    for (int index : {0, 1, 2}) {
        const DialogRect inner = about.controls[static_cast<std::size_t>(index)].rect;
        EXPECT_GE(inner.x, frame.x) << index;
        EXPECT_GE(inner.y, frame.y) << index;
        EXPECT_LE(inner.x + inner.width, frame.x + frame.width) << index;
        EXPECT_LE(inner.y + inner.height, frame.y + frame.height) << index;
    }
}

TEST(DialogResources, EveryDialogHasOneOkButton)
{
    for (const auto& dialog : DialogResources()) {
        int buttons = 0;
        for (const auto& control : dialog.controls) {
            EXPECT_GE(control.rect.x, 0) << dialog.name;
            EXPECT_GE(control.rect.y, 0) << dialog.name;
            EXPECT_LT(control.rect.x, dialog.rect.width) << dialog.name;
            EXPECT_LT(control.rect.y, dialog.rect.height) << dialog.name;
            if (control.kind == DialogControlKind::Text) {
                EXPECT_EQ(control.id, kDialogStaticId) << dialog.name;
                EXPECT_FALSE(control.text.empty()) << dialog.name;
            }
            if (control.kind != DialogControlKind::PushButton)
                continue;
            ++buttons;
            EXPECT_EQ(control.id, kDialogOkId) << dialog.name;
            EXPECT_EQ(control.text, "OK") << dialog.name;
            EXPECT_EQ(control.rect.width, 40) << dialog.name;
            EXPECT_EQ(control.rect.height, 18) << dialog.name;
            EXPECT_LE(control.rect.x + control.rect.width, dialog.rect.width) << dialog.name;
            // Two dialogs end one unit above the bottom of their button.
            EXPECT_LE(control.rect.y + control.rect.height, dialog.rect.height + 1) << dialog.name;
        }
        EXPECT_EQ(buttons, 1) << dialog.name;
    }
}

TEST(DialogMenus, EachMenuOffersOnlyItsOwnHelpItemsInOrder)
{
    EXPECT_EQ(HelpItems(MenuNamed("menum")),
              (std::vector<int>{109, 110, 111, 112, 113, 114, 117, 116, 115, 118}));
    EXPECT_EQ(MenuNamed("menum").popups.front().caption, "About");
    EXPECT_EQ(MenuNamed("menum").popups.front().items.size(), 1U);
    EXPECT_EQ(MenuNamed("menum").popups.front().items[0].command, kCommandAbout);
    for (const auto& c : DialogCases()) {
        if (std::string(c.menu) == "menum")
            continue;
        const MenuResource& menu = MenuNamed(c.menu);
        EXPECT_EQ(HelpItems(menu), std::vector<int>{c.command}) << c.menu;
        for (int command : menu.Commands())
            EXPECT_TRUE(command == c.command || !IsDialogCommand(command)) << c.menu << " offers " << command;
    }
}

TEST(DialogCommands, EachWindowOpensItsHelpDialogAndChangesNothing)
{
    for (const auto& c : DialogCases()) {
        TestApplication test;
        for (int button : c.presses)
            test.application->PressButton(button);
        const ViewWindow* top = &test.application->TopWindow();
        ASSERT_EQ(top->Menu().name, c.menu) << c.name;
        const SharedState before = test.State();
        const int invalidations = test.windows.invalidations;
        const int topChanges = test.windows.topChanges;
        const int menuChanges = test.windows.menuChanges;
        const std::size_t directCalls = test.windows.direct.Calls().size();

        test.application->ChooseMenuItem(c.command);

        EXPECT_EQ(test.windows.dialogs, std::vector<int>{c.command}) << c.name;
        EXPECT_EQ(&test.application->TopWindow(), top) << c.name;
        EXPECT_EQ(test.windows.invalidations, invalidations) << c.name;
        EXPECT_EQ(test.windows.topChanges, topChanges) << c.name;
        EXPECT_EQ(test.windows.menuChanges, menuChanges) << c.name;
        EXPECT_EQ(test.windows.direct.Calls().size(), directCalls) << c.name;
        const SharedState& after = test.State();
        EXPECT_EQ(after.ViewState, before.ViewState) << c.name;
        EXPECT_EQ(after.TestedNumber, before.TestedNumber) << c.name;
        EXPECT_EQ(after.TimePeriod, before.TimePeriod) << c.name;
        EXPECT_EQ(after.SelectedDraw, before.SelectedDraw) << c.name;
        EXPECT_EQ(after.EntrySlot, before.EntrySlot) << c.name;
        EXPECT_EQ(after.EntrySet, before.EntrySet) << c.name;
        EXPECT_EQ(after.EntryInvalid, before.EntryInvalid) << c.name;
        EXPECT_EQ(after.LastClickX, before.LastClickX) << c.name;
        EXPECT_EQ(after.LastClickY, before.LastClickY) << c.name;
        EXPECT_EQ(after.ConjunctionClickX, before.ConjunctionClickX) << c.name;
        EXPECT_EQ(after.RandomSet, before.RandomSet) << c.name;
        EXPECT_EQ(after.history.RecentDraws(), before.history.RecentDraws()) << c.name;
        EXPECT_TRUE(std::ranges::equal(after.history.DrawArchive(), before.history.DrawArchive())) << c.name;
    }
}

TEST(DialogCommands, AnyWindowServesAnyDialogCommandButItsMenuOffersOnlyItsOwn)
{
    TestApplication test;
    test.application->PressButton(1000);
    ViewWindow& view = test.application->TopWindow();
    test.application->ChooseMenuItem(kCommandHelpTrendGraph);
    EXPECT_TRUE(test.windows.dialogs.empty());
    for (const auto& c : DialogCases())
        view.Execute(c.command);
    std::vector<int> expected;
    for (const auto& c : DialogCases())
        expected.push_back(c.command);
    EXPECT_EQ(test.windows.dialogs, expected);
}

TEST(DialogCommands, SkippingHabitHelpIsOneDialogFromTheMainMenuAndFromItsView)
{
    TestApplication test;
    test.application->ChooseMenuItem(117);
    test.application->PressButton(1008);
    test.application->ChooseMenuItem(117);
    EXPECT_EQ(test.windows.dialogs, (std::vector<int>{117, 117}));
}

} // namespace
