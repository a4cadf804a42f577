/*
 * Walks the name from front to back: printable ASCII and whole valid UTF-8 sequences are copied
 * unchanged, and every other byte is written as an escape.
 */
#include "history/ShownName.h"

#include <cstdio>

namespace {

void Escape(unsigned char byte, std::string& shown)
{
    // Four characters and the closing NUL, as in "\x1B".
    char code[5];
    std::snprintf(code, sizeof code, "\\x%02X", byte);
    shown += code;
}

// The length of the UTF-8 sequence that starts at `at`, or 0 when none does; C1
// control characters (U+0080 to U+009F) count as none.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        // Not 0x80, so that C2 9F (U+009F) is refused while C2 A0 passes.
        least = 0xA0;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    // Keeps the lead byte's payload bits: five for length 2 (mask 0x1F), four for 3, three for 4.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte & 0x3F);
    }
    // Refuses overlong forms (E0 80 AF decodes to 0x2F, below 0x800), surrogates and values past
    // Unicode's end.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

std::string ShownName(std::string_view name)
{
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += static_cast<char>(byte);
            ++at;
        } else if (const std::size_t length = byte >= 0x80 ? SequenceLength(name, at) : 0; length > 0) {
            shown.append(name.substr(at, length));
            at += length;
        } else {
            Escape(byte, shown);
            // Steps one byte only, so E2 82 before "A" gives "\xE2\x82A" and the "A" survives.
            ++at;
        }
    }
    return shown;
}
