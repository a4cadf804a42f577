#include "windowing/MenuResources.h"

#include "windowing/CommandNumbers.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

void CollectCommands(const MenuPopup& popup, std::vector<int>& commands)
{
    for (const auto& item : popup.items)
        commands.push_back(item.command);
    for (const auto& sub : popup.subPopups)
        CollectCommands(sub, commands);
}

MenuPopup HelpPopup(std::vector<MenuItem> items)
{
    return {"Help", std::move(items), {}};
}

// Seven sub-pop-ups of seven numbers each (two in the last), items 601..644.
MenuPopup NumberToTestPopup()
{
    static const char* const kCaptions[] = {
        "   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
        " 15  16  17  18  19  20  21",         " 22  23  24  25  26  27  28",
        " 29  30  31  32  33  34  35",         " 36  37  38  39  40  41  42",
        " 43  44"};
    MenuPopup popup{"Number to Test", {}, {}};
    for (int group = 0; group < 7; ++group) {
        MenuPopup sub{kCaptions[group], {}, {}};
        for (int number = group * 7 + 1; number <= std::min(group * 7 + 7, 44); ++number) {
            std::string text = (number == 8 || number == 9) ? "  " : "";
            text += std::to_string(number);
            sub.items.push_back({kCommandNumberFirst + number - 1, text});
        }
        popup.subPopups.push_back(std::move(sub));
    }
    return popup;
}

MenuPopup TimePeriodPopup()
{
    return {"Time Period",
            {{101, "Past 2 Years"},
             {102, "Past Year"},
             {103, "Past 6 Months"},
             {104, "Past 3 Months"},
             {105, "Past 6 Weeks"},
             {106, "Since March 8, 1995"}},
            {}};
}

MenuPopup GoPopup(const char* caption, int firstCommand)
{
    return {caption,
            {{firstCommand, "  100 Draws"},
             {firstCommand + 1, "  200 Draws"},
             {firstCommand + 2, "  500 Draws"},
             {firstCommand + 3, "1000 Draws"}},
            {}};
}

std::map<std::string, MenuResource, std::less<>> BuildMenus()
{
    std::map<std::string, MenuResource, std::less<>> menus;
    auto add = [&menus](const std::string& name, std::vector<MenuPopup> popups) {
        menus[name] = MenuResource{name, std::move(popups)};
    };
    add("menum",
        {{"About", {{kCommandAbout, "About Velmora 'Lotto 6/44' Analyzer"}}, {}},
         HelpPopup({{109, "Frequency Analyzer Help"},
                    {110, "Regression Analyzer Help"},
                    {111, "Conjunction Analyzer Help"},
                    {112, "'OVERDUE' Chart Help"},
                    {113, "Frequency Chart Help"},
                    {114, "'Patterns' Help"},
                    {117, "Skipping Habit Table Help"},
                    {116, "Archives and Trend Graph Help"},
                    {115, "Enter New or Change Old Data Help"},
                    {118, "Random Generator Help"}})});
    add("menu1", {HelpPopup({{109, "Frequency Analyzer Help"}})});
    add("menu2", {NumberToTestPopup(), HelpPopup({{110, "Regression Analyzer Help"}})});
    add("menu3", {HelpPopup({{111, "Conjunction Analyzer Help"}})});
    add("menu4", {HelpPopup({{112, "'OVERDUE' Chart Help"}})});
    add("menu5", {GoPopup("Go Back", kCommandGoBackFirst), GoPopup("Go Forward", kCommandGoForwardFirst),
                  HelpPopup({{kCommandHelpFrequencySelector, "Frequency Chart - Select Date Help"}})});
    add("menu6", {HelpPopup({{114, "Patterns Help"}})});
    add("menu7", {HelpPopup({{kCommandHelpEntrySelector, "Entering New or Changing Old Data Help"}})});
    add("menu8", {GoPopup("Go Back", kCommandGoBackFirst), GoPopup("Go Forward", kCommandGoForwardFirst),
                  HelpPopup({{kCommandHelpTrendSelector, "Archives and Trend Graph - Select Date Help"}})});
    add("menu9", {NumberToTestPopup(), TimePeriodPopup(), HelpPopup({{117, "Skipping Habit Table Help"}})});
    add("menu0", {HelpPopup({{118, "Random Number Generator Help"}})});
    add("menu_1", {HelpPopup({{kCommandHelpFrequencyChart, "Frequency Chart Help"}})});
    add("menu_2", {NumberToTestPopup(), HelpPopup({{kCommandHelpTrendGraph, "Trend Graph Help"}})});
    add("menu_3", {HelpPopup({{kCommandHelpDataEntry, "Enter New or Change Old Data Help"}})});
    return menus;
}

} // namespace

std::vector<int> MenuResource::Commands() const
{
    std::vector<int> commands;
    for (const auto& popup : popups)
        CollectCommands(popup, commands);
    return commands;
}

const MenuResource& MenuNamed(std::string_view name)
{
    static const auto menus = BuildMenus();
    const auto found = menus.find(name);
    if (found == menus.end())
        throw std::out_of_range("no menu resource named " + std::string(name));
    return found->second;
}
