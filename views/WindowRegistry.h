#pragma once

#include "windowing/WindowDescriptor.h"

#include <span>
#include <string_view>

// The registry: one WindowDescriptor for every ViewCode, the main window first, in the
// order the command line lists them. docs/architecture.md lists what adding a kind takes.
std::span<const WindowDescriptor> WindowDescriptors();

// The kind of the command-line name, such as "trend-dates"; nullptr for none.
const WindowDescriptor* DescriptorNamed(std::string_view name);

const WindowDescriptor& DescriptorOf(ViewCode code);

// The sub-view a date selector opens.
const WindowDescriptor& SubViewOf(ViewCode selector);

// The buttons that open the window from the main window: its opener, and for a sub-view
// its selector's opener and the open button; none for the main window.
std::vector<ButtonId> PressesToOpen(ViewCode code);
