#pragma once

#include "history/DrawNumbers.h"

#include <array>

// The recorded draws the program ships with, DrawIndex 0 (Wednesday March 8, 1995)
// to 216 (Wednesday April 2, 1997).
extern const std::array<DrawNumbers, 217> kBuiltInDraws;
