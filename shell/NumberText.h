#pragma once

#include <string>

// How numbers become text on the canvas.

// value in decimal, right-aligned with leading spaces in a field of width characters:
// " 7" for 7 in 2, "  5" for 5 in 3. A value too wide for the field keeps all its digits.
std::string RightAlignedText(int value, int width);
