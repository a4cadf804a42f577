#include "history/QuotedField.h"

std::string QuotedField(std::string_view field, std::size_t shown)
{
    std::string text = "\"";
    for (char c : field.substr(0, shown))
        text += (c >= 32 && c < 127) ? c : '?';
    if (field.size() > shown)
        text += "...";
    return text + "\"";
}
