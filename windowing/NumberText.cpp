#include "windowing/NumberText.h"

#include <cstdio>

std::string RightAlignedText(int value, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%*d", width, value);
    return text;
}

std::string FixedPointText(double value, int decimals)
{
    char text[400]; // enough for every finite double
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
