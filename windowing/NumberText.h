#pragma once

#include <string>

// How numbers become text on the canvas.

// value in decimal, right-aligned with leading spaces in a field of width characters:
// " 7" for 7 in 2, "  5" for 5 in 3. A value too wide for the field keeps all its digits.
std::string RightAlignedText(int value, int width);

// value in fixed-point notation with the given number of decimals, at least one digit
// before the point, a leading "-" for negative values and no leading spaces; rounded
// as printf's "%.*f" rounds, so -0.00004 with 4 decimals is "-0.0000".
std::string FixedPointText(double value, int decimals);

// text with spaces put in front until it is at least minLength characters long.
std::string LeftFilled(std::string text, int minLength);
