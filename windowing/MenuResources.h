#pragma once

#include "windowing/CommandNumbers.h"

#include <string>
#include <vector>

// Menus as built-in resource tables. A pop-up holds items or sub-pop-ups; the last
// pop-up of every menu is "Help", which the frame places at the right end of the bar.
struct MenuItem {
    CommandId command = CommandId::About;
    std::string text;
};

struct MenuPopup {
    std::string caption;
    std::vector<MenuItem> items;
    std::vector<MenuPopup> subPopups;
};

struct MenuResource {
    std::string name;
    std::vector<MenuPopup> popups;

    // Every command number the menu offers, in menu order.
    std::vector<CommandId> Commands() const;
};

// The menus of the window kinds are built by these, each kind's in its descriptor
// (views/WindowRegistry.cpp); `name` is the resource's name, "menu0".."menu9" and
// "menu_1".."menu_3", by which a test or a reader tells them apart.

// The main window's, "menum": About, and Help with the help items of the views it opens.
MenuResource MainMenu(std::vector<MenuItem> helps);
// A view's: its own pop-ups, then Help with its one help item.
MenuResource ViewMenu(std::string name, std::vector<MenuPopup> popups, MenuItem help);

// "Number to Test": seven sub-pop-ups of the numbers 1..44.
MenuPopup NumberToTestPopup();
// "Time Period": the six periods.
MenuPopup TimePeriodPopup();
// "Go Back" and "Go Forward": 100, 200, 500 and 1000 draws.
MenuPopup GoBackPopup();
MenuPopup GoForwardPopup();
