/*
 * Converts between the text of a history file and its draws. NextLine cuts lines into fields for
 * the passes that walk a file: CommentLines, Read and ReadLastDraw. Read hands each line that is
 * not skipped to CheckLine, with the next index and the date its DateFieldCounter has reached, and
 * gives back either the whole list or no draws and a problem. Text goes the other way, writing
 * fresh draw lines and threading the comment and blank lines of the replaced file between them.
 */
#include "history/HistoryFile.h"

#include "history/DrawCalendar.h"
#include "history/QuotedField.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <vector>

namespace {

// Written only when the replaced text has no comment or blank line to keep.
constexpr std::string_view kHeader =
    "# Velmora 'Lotto 6/44' draw history.\n"
    "# One draw per line: index, date (year-month-day), the six numbers ascending.\n";

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

enum class CharKind : std::uint8_t { Text, Blank, LineEnd };

// Value initialisation makes each entry Text, the enumerator with value 0, so only blanks and line
// ends need setting.
constexpr std::array<CharKind, 256> kCharKinds = [] {
    std::array<CharKind, 256> kinds{};
    kinds[' '] = kinds['\t'] = CharKind::Blank;
    kinds['\n'] = kinds['\r'] = CharKind::LineEnd;
    return kinds;
}();

CharKind KindOf(char c)
{
    // The cast matters where char is signed: a byte above 127 would otherwise give a negative
    // index.
    return kCharKinds[static_cast<unsigned char>(c)];
}

// The fields of one line, split in the same pass that finds the line's end. Only
// the first eight are kept; `count` says how many there were. The kept ones are left
// unset until found, since this runs for every line of a file.
struct LineFields {
    static constexpr std::size_t kKept = 8;
    std::array<const char*, kKept> start;
    std::array<const char*, kKept> end;
    std::size_t count = 0;

    // Valid only for a place below both `count` and kKept; other entries were not set.
    std::string_view Field(std::size_t place) const
    {
        return {start[place], static_cast<std::size_t>(end[place] - start[place])};
    }

    // A blank line or a comment: nothing but blanks before a '#' or the line's end.
    bool Skipped() const { return count == 0 || *start[0] == '#'; }
};

// The fields of the line that starts at `at`, which moves past the line's end: "\n",
// "\r\n" or a lone "\r" (old Mac files).
LineFields NextLine(std::string_view text, std::size_t& at)
{
    LineFields fields;
    const char* cursor = text.data() + at;
    const char* const end = text.data() + text.size();
    while (cursor < end) {
        const CharKind kind = KindOf(*cursor);
        if (kind == CharKind::LineEnd)
            break;
        if (kind == CharKind::Blank) {
            ++cursor;
            continue;
        }
        const char* const start = cursor;
        while (cursor < end && KindOf(*cursor) == CharKind::Text)
            ++cursor;
        if (fields.count < LineFields::kKept) {
            fields.start[fields.count] = start;
            fields.end[fields.count] = cursor;
        }
        // Fields beyond the eighth are counted but not kept, so a line with nine is reported as
        // such and not taken for a good one.
        ++fields.count;
    }
    if (cursor < end && *cursor == '\r' && cursor + 1 < end && cursor[1] == '\n')
        ++cursor;
    // The + 1 steps over the line end. After a last line without one, `at` becomes the text's size
    // + 1, so callers must loop on `at < size` and clamp before using it as a length.
    at = static_cast<std::size_t>(cursor - text.data()) + 1;
    return fields;
}

bool ParseWholeSlowly(std::string_view field, int& value)
{
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, value);
    // The whole field must be used up: "12a" stops early and fails, as do an empty field and a
    // value too large for int. A minus sign is accepted, so ranges are checked by the callers.
    return error == std::errc{} && stop == end;
}

// Nearly every field is one or two digits; the general parse is for the rest.
inline bool ParseWhole(std::string_view field, int& value)
{
    // The subtraction is unsigned, so a character below '0' wraps to a huge value and one test
    // against 9 rejects everything but digits. An empty field gets 10 to fail the same test. "07"
    // yields 0 * 10 + 7 = 7, while "-5" goes on to the slow parse.
    const unsigned first = field.empty() ? 10U : static_cast<unsigned>(field[0]) - '0';
    if (field.size() == 1 && first <= 9) {
        value = static_cast<int>(first);
        return true;
    }
    if (field.size() == 2) {
        const unsigned second = static_cast<unsigned>(field[1]) - '0';
        if (first <= 9 && second <= 9) {
            value = static_cast<int>(first * 10 + second);
            return true;
        }
    }
    return ParseWholeSlowly(field, value);
}

// The date field of the draw being read, "1995-03-08", kept up to date line by line
// so no line has to work its date out from the index.
class DateFieldCounter {
public:
    std::string_view Text() const { return {m_text.data(), m_text.size()}; }

    // On to the next draw: Saturday is three days after Wednesday, Wednesday four after Saturday.
    void Advance()
    {
        m_day += m_saturday ? 4 : 3;
        m_saturday = !m_saturday;
        // A step is at most 4 days, so one month change is enough: Wednesday 1995-03-29 plus 3
        // gives day 32, which becomes 1995-04-01. The old month's length must be subtracted before
        // m_month moves on.
        if (m_day > MonthLength(m_month, m_year)) {
            m_day -= MonthLength(m_month, m_year);
            if (++m_month > 12) {
                m_month = 1;
                ++m_year;
            }
        }
        Write();
    }

private:
    void Write()
    {
        Digits(0, 4, m_year);
        Digits(5, 2, m_month);
        Digits(8, 2, m_day);
    }

    void Digits(std::size_t at, std::size_t width, int value)
    {
        // Digits are filled from the right, which pads with zeros: 3 in width 2 becomes "03". The
        // dashes are never overwritten.
        for (std::size_t place = at + width; place > at; --place) {
            m_text[place - 1] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
    }

    // The text and the fields below must describe the same day, that of draw 0, because Text() is
    // read before the first Advance.
    std::array<char, 10> m_text{'1', '9', '9', '5', '-', '0', '3', '-', '0', '8'};
    int m_year = 1995;
    int m_month = 3;
    int m_day = 8;
    bool m_saturday = false;
};

// The fault of one line, or an empty text when its fields are the draw `index` with
// the date `date`.
std::string CheckLine(const LineFields& fields, int index, std::string_view date, DrawNumbers& draw)
{
    // This test comes first because the Field calls below need all eight places set.
    if (fields.count != LineFields::kKept)
        return "expected the index, the date and six numbers (8 fields), found " + std::to_string(fields.count);
    int readIndex = 0;
    if (!ParseWhole(fields.Field(0), readIndex))
        return "the index " + QuotedField(fields.Field(0)) + " is not a whole number";
    if (readIndex != index)
        return "the index is " + std::to_string(readIndex) + ", expected " + std::to_string(index)
               + " (the indices count the draws from 0 without gaps)";
    // The date is compared as text, so "1995-3-8" is refused although it names the right day.
    if (fields.Field(1) != date)
        return "the date " + QuotedField(fields.Field(1)) + " is not the date of draw " + std::to_string(index) + ", "
               + DrawDateText(index) + " (" + std::string(date) + ")";
    for (std::size_t place = 0; place < draw.size(); ++place) {
        int number = 0;
        if (!ParseWhole(fields.Field(place + 2), number))
            return "the number " + QuotedField(fields.Field(place + 2)) + " is not a whole number";
        // The range is checked before the value is narrowed to eight bits; 300 would otherwise
        // turn into 44 and pass.
        if (number < kLowestNumber || number > kHighestNumber)
            return "the number " + std::to_string(number) + " lies outside 1..44";
        draw[place] = static_cast<std::uint8_t>(number);
        // Comparing neighbours is enough, since every earlier pair was already ascending. An equal
        // pair is tested first to get its own message.
        if (place > 0 && draw[place] == draw[place - 1])
            return "the number " + std::to_string(number) + " appears twice";
        if (place > 0 && draw[place] < draw[place - 1])
            return "the numbers are not in ascending order";
    }
    return {};
}

} // namespace

std::string HistoryFile::DateField(int index)
{
    const DrawDate date = DrawDateOf(index);
    char text[24];
    // The zero padding must match DateFieldCounter's text, as CheckLine is given dates from both.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

namespace {

// A comment or blank line of a history file, and how many draws came before it.
struct KeptLine {
    std::size_t drawsBefore = 0;
    // A view into the text given to CommentLines, which must outlive it.
    std::string_view text;
};

struct KeptLines {
    std::vector<KeptLine> lines;
    std::size_t draws = 0;
};

KeptLines CommentLines(std::string_view text)
{
    KeptLines kept;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = at;
        const LineFields fields = NextLine(text, at);
        if (!fields.Skipped()) {
            ++kept.draws;
            continue;
        }
        // `at` can be one past the text's size after the last line, hence the clamp. Line ends are
        // then cut off, since Text adds its own "\n".
        std::string_view line = text.substr(start, std::min(at, text.size()) - start);
        while (!line.empty() && KindOf(line.back()) == CharKind::LineEnd)
            line.remove_suffix(1);
        kept.lines.push_back({kept.draws, line});
    }
    return kept;
}

void AppendDraw(std::string& text, std::size_t index, const DrawNumbers& draw)
{
    text += std::to_string(index);
    text += ' ';
    text += HistoryFile::DateField(static_cast<int>(index));
    for (auto number : draw) {
        text += ' ';
        text += std::to_string(number);
    }
    text += '\n';
}

} // namespace

std::string HistoryFile::Text(const DrawHistory& history, std::string_view replaced)
{
    const KeptLines kept = CommentLines(replaced);
    std::string text;
    if (kept.lines.empty())
        text = kHeader;
    const auto archive = history.DrawArchive();
    auto next = kept.lines.begin();
    const auto keepLinesBefore = [&](std::size_t draws) {
        // `next` only moves forward, so each kept line is written once and in its old order. A
        // comment that stood after 3 draws comes out just before the draw with index 3.
        for (; next != kept.lines.end() && next->drawsBefore <= draws; ++next) {
            text += next->text;
            text += '\n';
        }
    };
    for (std::size_t index = 0; index < archive.size(); ++index) {
        // What followed the last draw of the old file stays at the end.
        if (index < kept.draws)
            keepLinesBefore(index);
        AppendDraw(text, index, archive[index]);
    }
    // Writes whatever is left: the lines after the old file's last draw and, when the new history
    // is shorter, the comments that stood among the draws now gone.
    keepLinesBefore(kept.draws);
    return text;
}

HistoryFileReading HistoryFile::Read(std::string_view text)
{
    HistoryFileReading reading;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    // The size is an estimate from the text's length, capped so that a huge text cannot reserve
    // more than a full history needs.
    reading.draws.reserve(std::min<std::size_t>(text.size() / 20 + 1, DrawHistory::kMaxTotalDraws));
    DateFieldCounter date;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const LineFields fields = NextLine(text, at);
        // Skipped lines count as well, so a reported line number matches the file as an editor
        // shows it.
        ++lineNumber;
        if (fields.Skipped())
            continue;
        const int index = static_cast<int>(reading.draws.size());
        // Tested before the line is parsed: exactly kMaxTotalDraws draws are accepted, and one
        // more stops the reading at its line.
        if (index >= DrawHistory::kMaxTotalDraws) {
            reading.line = lineNumber;
            reading.problem = "the file holds more than " + std::to_string(DrawHistory::kMaxTotalDraws)
                              + " draws, the most the analyzer can give a right date";
            reading.draws.clear();
            return reading;
        }
        DrawNumbers draw{};
        std::string problem = CheckLine(fields, index, date.Text(), draw);
        if (!problem.empty()) {
            reading.line = lineNumber;
            reading.problem = std::move(problem);
            // The draws read so far are dropped, so a caller cannot take a part of the file for a
            // history.
            reading.draws.clear();
            return reading;
        }
        reading.draws.push_back(draw);
        // Moves once per accepted draw and not per line, which keeps the date in step with the
        // index across comments.
        date.Advance();
    }
    if (reading.draws.size() < static_cast<std::size_t>(DrawHistory::kMinTotalDraws)) {
        // No single line is at fault here, so `line` is not set.
        reading.problem = "the file holds " + std::to_string(reading.draws.size()) + " draws; a history needs at least "
                          + std::to_string(DrawHistory::kMinTotalDraws);
        reading.draws.clear();
        return reading;
    }
    reading.outcome = ReadOutcome::Read;
    return reading;
}

std::optional<HistoryFile::LastDraw> HistoryFile::ReadLastDraw(std::string_view lines)
{
    if (lines.starts_with(kByteOrderMark))
        lines.remove_prefix(kByteOrderMark.size());
    // Only the last draw line is judged. Earlier ones may be incomplete, so the end of a file is
    // enough as input.
    std::optional<LineFields> last;
    std::size_t at = 0;
    while (at < lines.size()) {
        const LineFields fields = NextLine(lines, at);
        if (!fields.Skipped())
            last = fields;
    }
    if (!last || last->count != LineFields::kKept)
        return std::nullopt;
    LastDraw draw;
    // The index of a last draw is the total minus 1, hence the lower bound of kMinTotalDraws - 1.
    // The range is settled before DateField works out a date from the index.
    if (!ParseWhole(last->Field(0), draw.index) || draw.index < DrawHistory::kMinTotalDraws - 1
        || draw.index >= DrawHistory::kMaxTotalDraws)
        return std::nullopt;
    // The line's own index is passed as the expected one, so this tests the date and the six
    // numbers and fills draw.numbers.
    if (!CheckLine(*last, draw.index, DateField(draw.index), draw.numbers).empty())
        return std::nullopt;
    return draw;
}
