#include "windowing/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

// The charts format hundreds of labels a paint: the digits are written directly rather
// than through printf.
std::string RightAlignedText(int value, int width)
{
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<int>(written - digits);
    std::string text(static_cast<std::size_t>(std::max(width - length, 0)), ' ');
    text.append(digits, written);
    return text;
}

// std::to_chars with a precision writes what printf's "%.*f" writes, several times faster
// (the regression rows format twenty numbers a paint); printf stays for what does not fit.
std::string FixedPointText(double value, int decimals)
{
    char text[400]; // enough for every finite double at the decimals the views use
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    if (error == std::errc{})
        return std::string(text, end);
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::string LeftFilled(std::string text, int minLength)
{
    const auto length = static_cast<int>(text.size());
    if (length < minLength)
        text.insert(0, static_cast<std::size_t>(minLength - length), ' ');
    return text;
}
