#pragma once

#include "windowing/WindowDescriptor.h"

#include <span>

// The registry: one WindowDescriptor for every ViewCode, the main window first. Adding a
// window kind is its view file pair, its entry here and its tests.
std::span<const WindowDescriptor> WindowDescriptors();

const WindowDescriptor& DescriptorOf(ViewCode code);

// The sub-view a date selector opens.
const WindowDescriptor& SubViewOf(ViewCode selector);

// The buttons that open the window from the main window: its opener, and for a sub-view
// its selector's opener and the open button; none for the main window.
std::vector<ButtonId> PressesToOpen(ViewCode code);
