/*
 * Builds menus as plain values. The pop-up builders turn numbers, periods and steps into items,
 * each pairing a command with its text; MainMenu and ViewMenu then join pop-ups into a named menu
 * that ends in Help. Commands() goes the other way and flattens a finished menu into its command
 * numbers.
 */
#include "windowing/MenuResources.h"

#include "history/Period.h"
#include "windowing/CommandNumbers.h"

#include <algorithm>

namespace {

// Appends to the caller's list, a pop-up's own items before those of its sub-pop-ups, and
// recurses, so any depth of nesting works.
void CollectCommands(const MenuPopup& popup, std::vector<CommandId>& commands)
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

// The numbering function is the only thing besides the caption that differs between the two
// directions; steps 0..3 stand for 100, 200, 500 and 1000 draws in both.
MenuPopup GoPopup(const char* caption, CommandId (*command)(int step))
{
    return {caption,
            {{command(0), "  100 Draws"},
             {command(1), "  200 Draws"},
             {command(2), "  500 Draws"},
             {command(3), "1000 Draws"}},
            {}};
}

} // namespace

std::vector<CommandId> MenuResource::Commands() const
{
    std::vector<CommandId> commands;
    for (const auto& popup : popups)
        CollectCommands(popup, commands);
    return commands;
}

MenuResource MainMenu(std::vector<MenuItem> helps)
{
    return {"menum",
            {{"About", {{CommandId::About, "About Velmora 'Lotto 6/44' Analyzer"}}, {}}, HelpPopup(std::move(helps))}};
}

MenuResource ViewMenu(std::string name, std::vector<MenuPopup> popups, MenuItem help)
{
    popups.push_back(HelpPopup({std::move(help)}));
    return {std::move(name), std::move(popups)};
}

// Seven sub-pop-ups of seven numbers each (two in the last), items 601..644.
MenuPopup NumberToTestPopup()
{
    static const char* const kCaptions[] = {"   1    2    3    4    5    6    7",
                                            "   8    9  10  11  12  13  14",
                                            " 15  16  17  18  19  20  21",
                                            " 22  23  24  25  26  27  28",
                                            " 29  30  31  32  33  34  35",
                                            " 36  37  38  39  40  41  42",
                                            " 43  44"};
    MenuPopup popup{"Number to Test", {}, {}};
    for (int group = 0; group < 7; ++group) {
        MenuPopup sub{kCaptions[group], {}, {}};
        // Group 1 runs from 8 to 14; group 6 starts at 43, and std::min cuts its end from 49 to
        // 44.
        for (int number = group * 7 + 1; number <= std::min(group * 7 + 7, 44); ++number) {
            // 8 and 9 share their sub-pop-up with 10..14 and are padded to line up; 1..7 have only
            // one-digit neighbours.
            std::string text = (number == 8 || number == 9) ? "  " : "";
            text += std::to_string(number);
            sub.items.push_back({NumberCommand(number), text});
        }
        popup.subPopups.push_back(std::move(sub));
    }
    return popup;
}

MenuPopup TimePeriodPopup()
{
    MenuPopup popup{"Time Period", {}, {}};
    // The command comes from the period's own number, not from its position in the table.
    for (const PeriodFacts& period : kPeriods)
        popup.items.push_back({PeriodCommand(period.Number()), std::string(period.words)});
    return popup;
}

MenuPopup GoBackPopup()
{
    return GoPopup("Go Back", GoBackCommand);
}

MenuPopup GoForwardPopup()
{
    return GoPopup("Go Forward", GoForwardCommand);
}
