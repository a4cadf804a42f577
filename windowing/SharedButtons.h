#pragma once

#include "windowing/ViewWindow.h"

#include <vector>

// The five period buttons and the Exit button of the frequency and conjunction
// analyzers, in their order.
std::vector<ButtonSpec> PeriodButtons();
