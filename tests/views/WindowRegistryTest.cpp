/*
 * Checks the table of window kinds behind WindowDescriptors against itself: codes, names, menus,
 * help items, settings and the link from a sub-view to its selector. Each test walks the table and
 * compares its fields with one another, so a kind added to the table is checked without a change
 * here. No window is opened and nothing is modified, so the tests do not depend on their order.
 */
#include "history/Period.h"
#include "views/WindowRegistry.h"
#include "windowing/CommandNumbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

bool HasPopup(const MenuResource& menu, std::string_view caption)
{
    return std::any_of(menu.popups.begin(), menu.popups.end(),
                       [caption](const MenuPopup& popup) { return popup.caption == caption; });
}

bool HasButton(const WindowDescriptor& kind, ButtonId id)
{
    return std::any_of(kind.buttons.begin(), kind.buttons.end(),
                       [id](const ButtonSpec& button) { return button.id == id; });
}

TEST(WindowRegistry, EveryViewCodeHasExactlyOneDescriptor)
{
    // The size check and the count of one per code belong together: they rule out a missing code,
    // a duplicate and an entry whose code lies outside 0 to kViewCodes - 1.
    const auto kinds = WindowDescriptors();
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kViewCodes));
    for (int code = 0; code < kViewCodes; ++code) {
        const auto count = std::count_if(kinds.begin(), kinds.end(), [code](const WindowDescriptor& kind) {
            return kind.code == static_cast<ViewCode>(code);
        });
        EXPECT_EQ(count, 1) << "view code " << code;
        EXPECT_EQ(DescriptorOf(static_cast<ViewCode>(code)).code, static_cast<ViewCode>(code)) << "view code " << code;
    }
    EXPECT_EQ(kinds.front().code, ViewCode::MainOnly);
}

TEST(WindowRegistry, EveryKindHasItsOwnCommandLineNameAndMenu)
{
    std::set<std::string_view> names;
    std::set<std::string> menus;
    for (const WindowDescriptor& kind : WindowDescriptors()) {
        EXPECT_FALSE(kind.name.empty()) << kind.caption;
        // find_first_not_of gives npos when no other character turns up, so digits, spaces and
        // capitals all fail here.
        EXPECT_EQ(kind.name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"), std::string_view::npos) << kind.name;
        EXPECT_TRUE(names.insert(kind.name).second) << "two kinds named " << kind.name;
        EXPECT_TRUE(menus.insert(kind.menu.name).second) << "two kinds with the menu " << kind.menu.name;
        // Compares addresses: the lookup has to return the table's own entry, not an equal copy.
        EXPECT_EQ(DescriptorNamed(kind.name), &kind) << kind.name;
    }
    // A name no kind has gives null, and so does the empty one, so a caller must test the result
    // before using it.
    EXPECT_EQ(DescriptorNamed("graph"), nullptr);
    EXPECT_EQ(DescriptorNamed(""), nullptr);
}

TEST(WindowRegistry, EachMenuEndsWithHelpOfferingTheKindsHelp)
{
    for (const WindowDescriptor& kind : WindowDescriptors()) {
        // Stops the test here, because back() on an empty list of pop-ups is undefined.
        ASSERT_FALSE(kind.menu.popups.empty()) << kind.name;
        EXPECT_EQ(kind.menu.popups.back().caption, "Help") << kind.name;
        const auto commands = kind.menu.Commands();
        EXPECT_NE(std::find(commands.begin(), commands.end(), kind.help), commands.end()) << kind.name;
    }
}

TEST(WindowRegistry, TheMainMenuOffersTheHelpOfEveryViewItOpens)
{
    std::vector<CommandId> expected;
    for (const WindowDescriptor& kind : WindowDescriptors()) {
        // A kind has a help item in the main menu exactly when it has an opener. The items are
        // collected in table order, so reordering the table also means reordering the Help pop-up
        // of the main menu.
        EXPECT_EQ(kind.mainHelp.has_value(), kind.opener.has_value()) << kind.name;
        if (kind.mainHelp)
            expected.push_back(kind.mainHelp->command);
    }
    std::vector<CommandId> offered;
    for (const MenuItem& item : DescriptorOf(ViewCode::MainOnly).menu.popups.back().items)
        offered.push_back(item.command);
    EXPECT_EQ(offered, expected);
}

// What the command line offers is what a user can set in the window.
TEST(WindowRegistry, TheOfferedSettingsAreTheWindowsOwn)
{
    for (const WindowDescriptor& kind : WindowDescriptors()) {
        const bool periodButtons = HasButton(kind, PeriodButton(kFirstPeriod));
        const bool periodMenu = HasPopup(kind.menu, "Time Period");
        // The highest period tells which control sets it: kLastRecentPeriod goes with the buttons,
        // kLastPeriod with the menu, and 0 with neither.
        EXPECT_EQ(kind.lastPeriod == kLastRecentPeriod, periodButtons) << kind.name;
        EXPECT_EQ(kind.lastPeriod == kLastPeriod, periodMenu) << kind.name;
        EXPECT_TRUE(kind.lastPeriod == 0 || periodButtons || periodMenu) << kind.name;
        // Holds in one direction only: a kind may take a number without having either control.
        if (HasPopup(kind.menu, "Number to Test") || HasButton(kind, ButtonId::NumberUp)) {
            EXPECT_TRUE(kind.takesNumber) << kind.name;
        }
        if (kind.IsSubView()) {
            EXPECT_EQ(kind.dates, DescriptorOf(kind.selector).dates) << kind.name;
        }
        // Dates belong to sub-views and to the selectors that open them, and to no other kind.
        EXPECT_EQ(kind.dates != DateRange::None, kind.IsSubView() || HasButton(kind, ButtonId::OpenSubView))
            << kind.name;
    }
}

} // namespace
