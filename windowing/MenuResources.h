#pragma once

#include "windowing/CommandNumbers.h"

#include <string>
#include <string_view>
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

// The menu of the given resource name: "menum", "menu0".."menu9", "menu_1".."menu_3".
const MenuResource& MenuNamed(std::string_view name);
