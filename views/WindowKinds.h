#pragma once

#include "windowing/WindowKind.h"

#include <span>

// The registry: one WindowKind for every ViewCode, the main window first. Adding a
// window kind is its view file pair, its entry here and its tests.
std::span<const WindowKind> WindowKinds();

const WindowKind& KindOf(ViewCode code);

// The sub-view a date selector opens.
const WindowKind& SubViewOf(ViewCode selector);
