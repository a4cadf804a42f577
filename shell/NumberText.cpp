/*
 * Pads an integer through printf's minimum field width, keeping at most 31 characters.
 */
#include "shell/NumberText.h"

#include <cstdio>

std::string RightAlignedText(int value, int width)
{
    char text[32];
    std::snprintf(text, sizeof text, "%*d", width, value);
    return text;
}
