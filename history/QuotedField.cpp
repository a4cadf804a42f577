#include "history/QuotedField.h"

#include "history/ShownName.h"

#include <algorithm>

namespace {

constexpr std::size_t kLongestCharacter = 4;

bool IsContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string QuotedField(std::string_view field, std::size_t shown)
{
    std::size_t cut = std::min(shown, field.size());
    if (cut < field.size()) {
        // A cut inside a character moves to its start, so its bytes are not shown escaped.
        std::size_t start = cut;
        while (start > 0 && cut - start < kLongestCharacter - 1 && IsContinuation(field[start]))
            --start;
        if (!IsContinuation(field[start]))
            cut = start;
    }
    return "\"" + ShownName(field.substr(0, cut)) + (cut < field.size() ? "...\"" : "\"");
}
