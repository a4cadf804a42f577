/*
 * Checks the dialog resources, the menus that offer them and the commands that open them.
 * DialogCases lists the expected dialogs with their command, window and menu, and the tests
 * compare that list with DialogForCommand, DialogResources and the window descriptors. The last
 * group runs a TestApplication, where the fake window system records the command of each dialog
 * opened. A help command may open its dialog but must leave the windows and the shared state as
 * they were.
 */
#include "support/DialogCases.h"
#include "support/FakeWindowSystem.h"
#include "views/WindowRegistry.h"
#include "windowing/CommandNumbers.h"
#include "windowing/DialogResources.h"
#include "windowing/MenuResources.h"
#include "windowing/ViewWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The About command and every help command: the commands that open a dialog.
bool IsDialogCommand(CommandId command)
{
    // The help commands between the two bounds are taken as one unbroken run of numbers, and the
    // remaining six are named one by one. A new command numbered inside the run counts as a dialog
    // command without any change here.
    const int number = NumberOf(command);
    return command == CommandId::About
           || (number >= NumberOf(CommandId::HelpFrequencyAnalyzer)
               && number <= NumberOf(CommandId::HelpRandomGenerator))
           || command == CommandId::HelpFrequencyChartSelector || command == CommandId::HelpFrequencyChartView
           || command == CommandId::HelpEntrySelector || command == CommandId::HelpDataEntryView
           || command == CommandId::HelpTrendSelector || command == CommandId::HelpTrendGraphView;
}

// Collects the wording only, in the order of the controls. Icon, button and frame are left out, so
// two dialogs that differ in nothing but layout would compare equal.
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
std::vector<CommandId> HelpItems(const MenuResource& menu)
{
    std::vector<CommandId> commands;
    // The menu needs at least one pop-up, because back() on an empty list is undefined.
    for (const auto& item : menu.popups.back().items)
        commands.push_back(item.command);
    return commands;
}

TEST(DialogResources, EveryDialogCommandHasItsOwnDialog)
{
    std::set<std::string> names;
    for (const auto& c : DialogCases()) {
        const DialogResource* dialog = DialogForCommand(c.command);
        // Ends the test on a missing dialog, since the lines below dereference the pointer.
        ASSERT_NE(dialog, nullptr) << c.command;
        EXPECT_EQ(dialog->name, c.name) << c.command;
        EXPECT_EQ(dialog->caption, c.caption) << c.command;
        EXPECT_EQ(dialog->command, c.command) << c.name;
        EXPECT_EQ(dialog->font, c.command == CommandId::About ? DialogFont::System : DialogFont::Default) << c.name;
        names.insert(dialog->name);
    }
    // A set drops repeats, so equal sizes mean that no two dialogs share a name. The next check
    // then makes sure that no dialog exists without a case.
    EXPECT_EQ(names.size(), DialogCases().size());
    EXPECT_EQ(DialogResources().size(), DialogCases().size());
}

TEST(DialogResources, OnlyTheDialogCommandsOpenADialog)
{
    // Every number a command could have.
    for (int number = 0; number <= 12000; ++number) {
        // Most of these numbers belong to no command, and the lookup must answer them with null
        // rather than fail.
        const auto command = static_cast<CommandId>(number);
        EXPECT_EQ(DialogForCommand(command) != nullptr, IsDialogCommand(command)) << command;
    }
}

TEST(DialogResources, SharedCaptionsBelongToDifferentDialogs)
{
    const std::pair<CommandId, CommandId> pairs[] = {{CommandId::HelpFrequencyChart, CommandId::HelpFrequencyChartView},
                                                     {CommandId::HelpDataEntry, CommandId::HelpDataEntryView}};
    for (const auto& [first, second] : pairs) {
        const DialogResource& a = *DialogForCommand(first);
        const DialogResource& b = *DialogForCommand(second);
        // A caption does not identify a dialog: both dialogs of a pair carry the same one and
        // differ in name and text. Code that looks up a dialog has to use the command or the name.
        EXPECT_EQ(a.caption, b.caption) << first << " and " << second;
        EXPECT_NE(a.name, b.name) << first << " and " << second;
        EXPECT_NE(Texts(a), Texts(b)) << first << " and " << second;
    }
}

TEST(DialogResources, TheAboutBoxHoldsItsTextsIconButtonAndFrame)
{
    const DialogResource& about = *DialogForCommand(CommandId::About);
    // Guards the fixed indexes 0 to 4 used below.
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
    // The two texts and the icon must lie wholly inside the frame, so their right and bottom edges
    // are computed from position plus size. The button, index 3, is not held to this.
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
            // For controls in general only the top left corner must fall inside the dialog. The
            // right and bottom edges are checked for the button alone, further down.
            EXPECT_GE(control.rect.x, 0) << dialog.name;
            EXPECT_GE(control.rect.y, 0) << dialog.name;
            EXPECT_LT(control.rect.x, dialog.rect.width) << dialog.name;
            EXPECT_LT(control.rect.y, dialog.rect.height) << dialog.name;
            if (control.kind == DialogControlKind::Text) {
                // Applies to plain text only. Centred text is exempt because the About box gives
                // its two lines ids of their own, 102 and 103.
                EXPECT_EQ(control.id, kDialogStaticId) << dialog.name;
                EXPECT_FALSE(control.text.empty()) << dialog.name;
            }
            // The remaining checks concern the button, so every other control ends its round here.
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
    const MenuResource& mainMenu = DescriptorOf(ViewCode::MainOnly).menu;
    EXPECT_EQ(mainMenu.name, "menum");
    // Comparing whole vectors fixes the order of the ten items as well as their presence.
    EXPECT_EQ(
        HelpItems(mainMenu),
        (std::vector<CommandId>{CommandId::HelpFrequencyAnalyzer, CommandId::HelpRegressionAnalyzer,
                                CommandId::HelpConjunctionAnalyzer, CommandId::HelpOverdueChart,
                                CommandId::HelpFrequencyChart, CommandId::HelpPatterns, CommandId::HelpSkippingHabit,
                                CommandId::HelpTrendGraph, CommandId::HelpDataEntry, CommandId::HelpRandomGenerator}));
    EXPECT_EQ(mainMenu.popups.front().caption, "About");
    EXPECT_EQ(mainMenu.popups.front().items.size(), 1U);
    EXPECT_EQ(mainMenu.popups.front().items[0].command, CommandId::About);
    for (const auto& c : DialogCases()) {
        // The main menu was checked above. It lists the help of ten views, so the rule of a single
        // help item does not fit it.
        if (std::string(c.menu) == "menum")
            continue;
        const MenuResource& menu = DescriptorOf(c.window).menu;
        EXPECT_EQ(menu.name, c.menu) << c.name;
        EXPECT_EQ(HelpItems(menu), std::vector<CommandId>{c.command}) << c.menu;
        // Looks at the whole menu and not just its last pop-up, so a foreign help command or About
        // hidden in another pop-up is found too.
        for (CommandId command : menu.Commands())
            EXPECT_TRUE(command == c.command || !IsDialogCommand(command)) << c.menu << " offers " << command;
    }
}

TEST(DialogCommands, EachWindowOpensItsHelpDialogAndChangesNothing)
{
    for (const auto& c : DialogCases()) {
        TestApplication test;
        for (ButtonId button : PressesToOpen(c.window))
            test.application->PressButton(button);
        // Kept as an address, so that the later comparison proves that the very same window is
        // still on top and not a similar one.
        const ViewWindow* top = &test.application->TopWindow();
        ASSERT_EQ(top->Menu().name, c.menu) << c.name;
        // A copy, taken after the window has been opened. A reference would follow later changes
        // and make every comparison below succeed. The counters are also read at this point,
        // because the presses before it may have raised them.
        const SharedState before = test.State();
        const int invalidations = test.windows.invalidations;
        const int topChanges = test.windows.topChanges;
        const int menuChanges = test.windows.menuChanges;
        const std::size_t directCalls = test.windows.direct.Calls().size();

        test.application->ChooseMenuItem(c.command);

        // The application is new for each case, so the list must hold exactly this one command.
        EXPECT_EQ(test.windows.dialogs, std::vector<CommandId>{c.command}) << c.name;
        EXPECT_EQ(&test.application->TopWindow(), top) << c.name;
        EXPECT_EQ(test.windows.invalidations, invalidations) << c.name;
        EXPECT_EQ(test.windows.topChanges, topChanges) << c.name;
        EXPECT_EQ(test.windows.menuChanges, menuChanges) << c.name;
        EXPECT_EQ(test.windows.direct.Calls().size(), directCalls) << c.name;
        const SharedState& after = test.State();
        EXPECT_EQ(after.TestedNumber, before.TestedNumber) << c.name;
        EXPECT_EQ(after.TimePeriod, before.TimePeriod) << c.name;
        EXPECT_EQ(after.SelectedDraw, before.SelectedDraw) << c.name;
        EXPECT_EQ(after.EntrySlot, before.EntrySlot) << c.name;
        EXPECT_EQ(after.EntrySet, before.EntrySet) << c.name;
        EXPECT_EQ(after.RandomSet, before.RandomSet) << c.name;
        EXPECT_EQ(after.history.RecentDraws(), before.history.RecentDraws()) << c.name;
        EXPECT_TRUE(std::ranges::equal(after.history.DrawArchive(), before.history.DrawArchive())) << c.name;
    }
}

TEST(DialogCommands, AnyWindowServesAnyDialogCommandButItsMenuOffersOnlyItsOwn)
{
    TestApplication test;
    test.application->PressButton(ButtonId::FrequencyAnalyses);
    ViewWindow& view = test.application->TopWindow();
    // The menu of the frequency analyzer does not offer this command, so choosing it is ignored.
    // Execute below skips the menu and goes straight to the window, which serves every dialog
    // command whatever its menu holds.
    test.application->ChooseMenuItem(CommandId::HelpTrendGraphView);
    EXPECT_TRUE(test.windows.dialogs.empty());
    for (const auto& c : DialogCases())
        view.Execute(NumberOf(c.command));
    std::vector<CommandId> expected;
    for (const auto& c : DialogCases())
        expected.push_back(c.command);
    // One dialog per case, in the order sent. The ignored choice above has left no entry.
    EXPECT_EQ(test.windows.dialogs, expected);
}

TEST(DialogCommands, SkippingHabitHelpIsOneDialogFromTheMainMenuAndFromItsView)
{
    TestApplication test;
    test.application->ChooseMenuItem(CommandId::HelpSkippingHabit);
    test.application->PressButton(ButtonId::SkippingHabit);
    test.application->ChooseMenuItem(CommandId::HelpSkippingHabit);
    // The main menu and the view's own menu lead to the same command, hence two equal entries.
    EXPECT_EQ(test.windows.dialogs,
              (std::vector<CommandId>{CommandId::HelpSkippingHabit, CommandId::HelpSkippingHabit}));
}

} // namespace
