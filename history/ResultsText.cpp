/*
 * Turns the raw bytes of a results file into UTF-8 text, or into a sentence saying what kind of
 * binary file it is. Decode tries its tests in a fixed order: known binary signatures, UTF-16
 * marks, UTF-16 told by NULs, the UTF-8 mark, valid UTF-8, and last Windows-1252, which takes
 * whatever is left. The UTF-16 and Windows-1252 converters build a new string through AppendUtf8.
 * Input that is already UTF-8 is not copied, so that reading only views the caller's bytes.
 */
#include "history/ResultsText.h"

#include <array>
#include <cstdint>

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

enum class Endian : std::uint8_t { Little, Big };

// The lead byte's high bits tell how many bytes follow, and each following byte carries six bits
// under 0x80. U+00E9 lies below 0x800, so it becomes 0xC3 0xA9.
void AppendUtf8(std::string& text, char32_t code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD, which no date or number holds.
std::string FromUtf16(std::string_view bytes, Endian endian)
{
    constexpr char32_t kReplacement = 0xFFFD;
    // Reads the two bytes at `at` and `at + 1`, so callers check that both exist. The bytes go
    // through unsigned char because a negative char would spread its sign over the other half.
    const auto unit = [&bytes, endian](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(endian == Endian::Little ? first | (second << 8) : (first << 8) | second);
    };
    std::string text;
    text.reserve(bytes.size() / 2);
    // Stops before a single byte left at the end, so an odd-sized input loses that byte.
    for (std::size_t at = 0; at + 1 < bytes.size(); at += 2) {
        // A run of ASCII, as results files are almost all, is copied in one go.
        std::size_t run = at;
        while (run + 1 < bytes.size() && unit(run) < 0x80)
            run += 2;
        if (run > at) {
            const std::size_t start = text.size();
            text.resize(start + (run - at) / 2);
            for (std::size_t from = at, to = start; from < run; from += 2, ++to)
                text[to] = static_cast<char>(unit(from));
            // The loop adds 2 itself, so stepping back one unit makes it go on exactly at `run`.
            at = run - 2;
            continue;
        }
        const char32_t code = unit(at);
        // A high surrogate counts only with a low one right after it: 0xD83D 0xDE00 gives 0x10000
        // + (0x3D << 10) + 0x200 = U+1F600. If the next unit is no low surrogate, it is not
        // consumed and gets its own turn.
        if (code >= 0xD800 && code < 0xDC00 && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                AppendUtf8(text, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        AppendUtf8(text, code >= 0xD800 && code < 0xE000 ? kReplacement : code);
    }
    return text;
}

// Leads 0x80..0xC1 and 0xF5..0xFF start no UTF-8 character and fail at once, as does a character
// cut off by the end of the input. Empty input passes.
bool IsUtf8(std::string_view bytes)
{
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        std::size_t length = 1;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else if (lead >= 0x80)
            return false;
        if (at + length > bytes.size())
            return false;
        // This is what tells most Windows-1252 text apart: its "é" is 0xE9, which asks for two
        // following bytes, and a blank or letter there fails.
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(bytes[at + next]) & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

// Windows-1252's characters for 0x80..0x9F; the other bytes are Latin-1's.
constexpr std::array<char16_t, 32> kWindows1252 = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                   0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

std::string FromWindows1252(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 8);
    // ASCII is copied, 0x80..0x9F goes through the table, and from 0xA0 on the byte is its own
    // code point. So 0x96 takes entry 22, U+2013, and comes out as three bytes.
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80)
            text += c;
        else
            AppendUtf8(text, byte < 0xA0 ? kWindows1252[byte - 0x80] : byte);
    }
    return text;
}

// UTF-16 without a byte order mark shows itself by NUL bytes at every other place
// (ASCII text in UTF-16): the parity of the NULs tells the byte order.
bool LooksUtf16(std::string_view bytes, Endian& endian)
{
    constexpr std::size_t kLooked = 4096;
    // Clearing the lowest bit keeps whole units only: 7 bytes are looked at as 6.
    const std::size_t looked = std::min(bytes.size(), kLooked) & ~std::size_t{1};
    if (looked < 4)
        return false;
    std::size_t evenNuls = 0;
    std::size_t oddNuls = 0;
    for (std::size_t at = 0; at < looked; ++at) {
        if (bytes[at] == '\0')
            ++(at % 2 == 0 ? evenNuls : oddNuls);
    }
    const std::size_t units = looked / 2;
    // At least nine units in ten must have a zero high byte, and fewer than one in twenty a zero
    // low byte. For 4096 bytes, 2048 units, that means 1844 or more NULs at odd places and at most
    // 102 at even ones.
    if (oddNuls * 10 >= units * 9 && evenNuls * 20 < units) {
        endian = Endian::Little;
        return true;
    }
    if (evenNuls * 10 >= units * 9 && oddNuls * 20 < units) {
        endian = Endian::Big;
        return true;
    }
    return false;
}

// What a binary file is, by its first bytes, with what to do: or "" when it is none of these.
std::string BinaryKind(std::string_view bytes)
{
    if (bytes.starts_with("PK\x03\x04")) {
        // Names inside a zip archive stand uncompressed, so a plain search of the bytes finds
        // them.
        if (bytes.find("application/vnd.oasis.opendocument.spreadsheet") != std::string_view::npos)
            return "it is a spreadsheet workbook (.ods), not text; save it from the spreadsheet as CSV";
        if (bytes.find("xl/") != std::string_view::npos)
            return "it is a spreadsheet workbook (.xlsx), not text; save it from the spreadsheet as CSV";
        return "it is a zip archive, not text; unpack the results file from it";
    }
    if (bytes.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return "it is an older spreadsheet workbook (.xls), not text; save it from the spreadsheet as CSV";
    if (bytes.starts_with("%PDF-"))
        return "it is a PDF document, not text; save the results as CSV instead";
    return {};
}

} // namespace

ResultsTextReading ResultsText::Decode(std::string_view bytes)
{
    ResultsTextReading reading;
    // Comes first because Windows-1252 at the end refuses nothing and would turn a workbook into
    // meaningless text.
    if (std::string kind = BinaryKind(bytes); !kind.empty()) {
        reading.problem = std::move(kind);
        return reading;
    }
    Endian endian = Endian::Little;
    if (bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark)) {
        endian = bytes.starts_with(kUtf16LittleMark) ? Endian::Little : Endian::Big;
        reading.owned = FromUtf16(bytes.substr(2), endian);
    } else if (LooksUtf16(bytes, endian)) {
        // Must be tested before IsUtf8: ASCII saved as UTF-16 without a mark is also valid UTF-8,
        // only full of NULs.
        reading.owned = FromUtf16(bytes, endian);
    } else if (bytes.starts_with(kUtf8Mark)) {
        reading.unowned = bytes.substr(kUtf8Mark.size());
        return reading;
    } else if (IsUtf8(bytes)) {
        reading.unowned = bytes;
        return reading;
    } else {
        reading.owned = FromWindows1252(bytes);
    }
    // Reached only when `owned` was filled. Text() chooses by this flag, so the branches that set
    // `unowned` return earlier and leave it false.
    reading.converted = true;
    return reading;
}
