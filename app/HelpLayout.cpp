#include "app/HelpLayout.h"

#include <algorithm>
#include <vector>

#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The least room a description keeps beside its entry's name, and its indent below it
// where the room is less.
constexpr int kNarrowestRoom = 24;
constexpr int kBelowIndent = 8;

// Characters, not bytes: the help's texts are UTF-8 ("…", "–").
int Columns(std::string_view text)
{
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U; }));
}

std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

// An entry's line: its indent and name, then two blanks or more, then its description,
// which starts in the entry's column.
struct Entry {
    std::string_view head;
    std::string_view description;
    int column = 0;
};

bool ReadEntry(std::string_view line, Entry& entry)
{
    const std::size_t name = line.find_first_not_of(' ');
    if (name == 0 || name == std::string_view::npos)
        return false;
    const std::size_t gap = line.find("  ", name);
    if (gap == std::string_view::npos)
        return false;
    const std::size_t description = line.find_first_not_of(' ', gap);
    if (description == std::string_view::npos)
        return false;
    entry = {line.substr(0, gap), line.substr(description), Columns(line.substr(0, description))};
    return true;
}

// A line that goes on with the description of the entry above it: blanks up to its column.
bool ContinuesAt(std::string_view line, int column)
{
    const std::size_t text = line.find_first_not_of(' ');
    return text != std::string_view::npos && static_cast<int>(text) == column;
}

// The words wrapped into lines of at most `room` characters, each line after the first
// begun by `indent`.
std::string Fill(std::string_view head, std::string_view words, int column, int room)
{
    std::string text(head);
    text.append(static_cast<std::size_t>(std::max(0, column - Columns(head))), ' ');
    const std::string indent(static_cast<std::size_t>(column), ' ');
    int used = 0;
    for (std::size_t start = words.find_first_not_of(' '); start != std::string_view::npos;) {
        const std::size_t end = std::min(words.find(' ', start), words.size());
        const std::string_view word = words.substr(start, end - start);
        if (used > 0 && used + 1 + Columns(word) > room) {
            text += '\n' + indent;
            used = 0;
        }
        if (used > 0) {
            text += ' ';
            ++used;
        }
        text += word;
        used += Columns(word);
        start = words.find_first_not_of(' ', end);
    }
    return text;
}

} // namespace

int HelpLayout::OutputWidth()
{
    winsize size{};
    if (::isatty(STDOUT_FILENO) == 1 && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return std::max<int>(size.ws_col, kNarrowestWidth);
    return kDefaultWidth;
}

std::string HelpLayout::Wrapped(std::string_view text, int width)
{
    const int longest = std::max(width, kNarrowestWidth) - 1;
    const std::vector<std::string_view> lines = Lines(text);
    std::string laidOut;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (at > 0)
            laidOut += '\n';
        const std::string_view line = lines[at];
        Entry entry;
        if (line.empty() || line.front() != ' ') {
            laidOut += Fill({}, line, 0, longest);
        } else if (ReadEntry(line, entry)) {
            std::string description(entry.description);
            while (at + 1 < lines.size() && ContinuesAt(lines[at + 1], entry.column))
                description += ' ' + std::string(lines[++at].substr(static_cast<std::size_t>(entry.column)));
            // A column too far right for the width puts the description below the name.
            const int room = longest - entry.column;
            laidOut += room >= kNarrowestRoom ? Fill(entry.head, description, entry.column, room)
                                              : std::string(entry.head) + '\n'
                                                    + Fill({}, description, kBelowIndent, longest - kBelowIndent);
        } else {
            laidOut += line;
        }
    }
    return laidOut;
}
