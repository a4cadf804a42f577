#include "history/ResultsTable.h"

#include "history/DrawNumbers.h"
#include "history/ResultsDate.h"

#include <csv.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kBlanks = ' ';
constexpr char kBars = '|'; // a table copied from a wiki or a Markdown page: "| 1997-04-05 | 3 |"

// The first control byte outside tab, line feed and carriage return, with its line.
struct ControlByte {
    int line = 0;
    unsigned char byte = 0;
};

ControlByte FirstControlByte(std::string_view text)
{
    int line = 1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '\n' || (byte == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')))
            ++line;
        else if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7f)
            return {line, byte};
    }
    return {};
}

// Where the fields of a blank-separated line stand, splitting as libcsv does: runs of
// blanks apart, a quoted field up to its closing quote.
void BlankSpans(std::string_view line, std::vector<FieldSpan>& spans)
{
    spans.clear();
    std::size_t at = 0;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (at < line.size()) {
        const std::size_t gap = at;
        bool tab = false;
        for (; at < line.size() && isBlank(line[at]); ++at)
            tab = tab || line[at] == '\t';
        if (at == line.size())
            break;
        const std::size_t start = at;
        if (line[at] == '"') {
            for (++at; at < line.size(); ++at) {
                if (line[at] == '"' && (at + 1 == line.size() || line[at + 1] != '"'))
                    break;
                if (line[at] == '"')
                    ++at;
            }
        }
        while (at < line.size() && !isBlank(line[at]))
            ++at;
        spans.push_back({static_cast<int>(start), static_cast<int>(at), tab || start - gap >= 2});
    }
}

// A rule drawn under a header or around a table: "----", "|---|:--:|", "+====+".
bool IsRule(std::string_view line)
{
    return line.find_first_of("-=") != std::string_view::npos
           && line.find_first_not_of(" \t-=+|:") == std::string_view::npos;
}

// Whether a line is part of the table: not blank, no comment, no rule.
bool IsContent(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] != '#' && !IsRule(line);
}

// The separator a spreadsheet states on the file's first line: "sep=;".
std::optional<char> StatedSeparator(std::string_view line)
{
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
        line = line.substr(1, line.size() - 2);
    constexpr std::string_view kStated = "sep=";
    if (line.size() != kStated.size() + 1 || !line.starts_with(kStated))
        return std::nullopt;
    return line.back();
}

// Whether a line holds a date in one of its fields, whatever splits them, or across
// words split by blanks or by the separator ("Sat, April 5th, 1997").
bool LineHoldsDate(std::string_view line)
{
    const auto pieces = [line](std::string_view marks) {
        std::vector<std::string_view> found;
        std::size_t at = 0;
        while (at < line.size()) {
            while (at < line.size() && marks.find(line[at]) != std::string_view::npos)
                ++at;
            const std::size_t start = at;
            while (at < line.size() && marks.find(line[at]) == std::string_view::npos)
                ++at;
            if (at > start)
                found.push_back(line.substr(start, at - start));
        }
        return found;
    };
    for (std::string_view field : pieces(",;\t|\"")) {
        const std::size_t first = field.find_first_not_of(' ');
        if (first != std::string_view::npos
            && ResultsDate::LooksLikeDate(field.substr(first, field.find_last_not_of(' ') - first + 1)))
            return true;
    }
    const std::vector<std::string_view> words = pieces(" \t\"|");
    constexpr std::size_t kMostWords = 4; // "Saturday", "April", "5,", "1997"
    for (std::size_t first = 0; first < words.size(); ++first) {
        std::string joined;
        for (std::size_t count = 0; count < kMostWords && first + count < words.size(); ++count) {
            std::string_view word = words[first + count];
            // A word that runs on into the next field ends at the separator: "1997,3,12".
            if (const std::size_t mark = word.find_first_of(",;"); mark + 1 < word.size())
                word = word.substr(0, mark);
            joined += (count == 0 ? "" : " ") + std::string(word);
            if (ResultsDate::LooksLikeDate(joined))
                return true;
        }
    }
    return false;
}

// Whether a line reads as a draw row: a date and the six numbers, whatever splits them.
// A title that names a date or two ("Results of 1997-04-05") has fewer small numbers.
bool IsDrawLine(std::string_view line)
{
    constexpr int kSmallNumbers = 5;
    int small = 0;
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] < '0' || line[at] > '9') {
            ++at;
            continue;
        }
        int value = 0;
        std::size_t digits = 0;
        for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at, ++digits)
            value = digits < 3 ? value * 10 + (line[at] - '0') : value;
        small += digits <= 2 && value >= kLowestNumber && value <= kHighestNumber ? 1 : 0;
    }
    return small >= kSmallNumbers && LineHoldsDate(line);
}

} // namespace

// libcsv pushes fields and record ends into callbacks; the table pulls records, so it
// feeds the parser one line at a time, each ended by a line feed whatever ended it in
// the file, and a line completes at most one record.
struct ResultsTable::Parser {
    csv_parser csv{};
    std::string_view text;
    char separator = ',';
    std::size_t at = 0; // where the next line starts
    int line = 0;       // the line last fed
    int recordLine = 0; // the line the pending record starts on, 0 between records
    int quoteLine = 0;  // the line a quoted field still open at the end of a line opened on
    std::size_t fieldsThisLine = 0;
    std::size_t fieldCount = 0;
    std::size_t recordBytes = 0;
    bool recordDone = false;
    ResultsRecord pending;
    std::string blanked;

    Parser(std::string_view file, char splitAt, std::size_t from, int lineBefore)
        : text(file)
        , separator(splitAt)
        , at(from)
        , line(lineBefore)
    {
        csv_init(&csv, CSV_EMPTY_IS_NULL);
        csv_set_delim(&csv, static_cast<unsigned char>(separator));
        pending.fields.reserve(16);
    }
    ~Parser() { csv_free(&csv); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    static void AddField(void* field, std::size_t length, void* data)
    {
        auto& parser = *static_cast<Parser*>(data);
        ++parser.fieldsThisLine;
        // libcsv passes no field for an empty unquoted one; between blanks that is no field at all.
        if (field == nullptr && parser.separator == kBlanks)
            return;
        if (++parser.fieldCount > kMaxFields)
            return;
        std::string_view text =
            field == nullptr ? std::string_view{} : std::string_view(static_cast<const char*>(field), length);
        // A quoted field keeps its blanks in libcsv; a value never needs them.
        const std::size_t start = text.find_first_not_of(" \t");
        text = start == std::string_view::npos ? std::string_view{}
                                               : text.substr(start, text.find_last_not_of(" \t") - start + 1);
        parser.pending.fields.emplace_back(text);
    }

    static void EndRecord(int /*terminator*/, void* data)
    {
        auto& parser = *static_cast<Parser*>(data);
        parser.recordDone = true;
    }

    // The next line without its line end, which may be LF, CR LF or CR.
    std::string_view NextLine()
    {
        std::size_t stop = at;
        while (stop < text.size() && text[stop] != '\n' && text[stop] != '\r')
            ++stop;
        const std::string_view content = text.substr(at, stop - at);
        at = stop;
        if (at < text.size())
            at += (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
        ++line;
        return content;
    }

    // "| a | b |" splits into an empty field before the first bar and after the last.
    void DropOuterBars(std::string_view line)
    {
        const std::size_t first = line.find_first_not_of(" \t");
        const std::size_t last = line.find_last_not_of(" \t");
        auto& fields = pending.fields;
        if (!fields.empty() && last != std::string_view::npos && line[last] == kBars && fields.back().empty())
            fields.pop_back();
        if (!fields.empty() && first != std::string_view::npos && line[first] == kBars && fields.front().empty())
            fields.erase(fields.begin());
    }

    // Feeds lines until a record is complete: true with it in `pending`, false at the end.
    bool Feed(ResultsTableProblem& problem)
    {
        static constexpr char kLineEnd = '\n';
        while (at < text.size()) {
            std::string_view content = NextLine();
            if (recordLine == 0) {
                if (!IsContent(content))
                    continue;
                recordLine = line;
                fieldCount = 0;
                recordBytes = 0;
                pending.fields.clear();
            }
            recordBytes += content.size() + 1;
            if (recordBytes > kMaxRowBytes) {
                const std::string longest = std::to_string(kMaxRowBytes);
                problem =
                    recordLine == line
                        ? ResultsTableProblem{line, "the line is longer than " + longest
                                                        + " characters; a results row holds a date and six numbers"}
                        : ResultsTableProblem{quoteLine, "a quoted field opened on line " + std::to_string(quoteLine)
                                                             + " runs on for more than " + longest
                                                             + " characters; it is probably never closed"};
                return false;
            }
            const std::string_view original = content;
            if (separator == kBlanks) {
                // Tabs separate fields as spaces do.
                blanked.assign(content);
                for (char& c : blanked)
                    c = c == '\t' ? ' ' : c;
                content = blanked;
            }
            fieldsThisLine = 0;
            recordDone = false;
            csv_parse(&csv, content.data(), content.size(), AddField, EndRecord, this);
            csv_parse(&csv, &kLineEnd, 1, AddField, EndRecord, this);
            if (!recordDone) {
                // Only a quoted field keeps a record open over a line end.
                if (fieldsThisLine > 0 || recordLine == line)
                    quoteLine = line;
                continue;
            }
            if (fieldCount > kMaxFields) {
                problem = {recordLine, "the row holds more than " + std::to_string(kMaxFields)
                                           + " fields; a results row holds a date and six numbers"};
                return false;
            }
            if (separator == kBars)
                DropOuterBars(original);
            pending.spans.clear();
            if (separator == kBlanks && recordLine == line) {
                BlankSpans(original, pending.spans);
                if (pending.spans.size() != pending.fields.size())
                    pending.spans.clear();
            }
            pending.line = recordLine;
            recordLine = 0;
            bool blank = true;
            for (const auto& field : pending.fields)
                blank = blank && field.empty();
            if (!blank)
                return true;
        }
        if (recordLine != 0)
            problem = {quoteLine, "a quoted field opened on line " + std::to_string(quoteLine) + " is never closed"};
        return false;
    }
};

ResultsTable::ResultsTable(std::string_view text)
    : m_text(text)
{
    if (m_text.starts_with(kByteOrderMark))
        m_text.remove_prefix(kByteOrderMark.size());
    if (const ControlByte control = FirstControlByte(m_text); control.line > 0) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", control.byte);
        m_problem = {control.line, std::string("the file is not text: it holds the control byte ") + code};
        return;
    }
    // The lines before the first record are skipped once, whatever the separator.
    Start(',');
    const std::optional<char> stated = StatedSeparator(m_parser->NextLine());
    if (!stated) {
        m_parser->at = 0;
        m_parser->line = 0;
    }
    FindTableStart();
    if (stated) {
        Start(*stated == ' ' ? kBlanks : *stated);
        return;
    }
    // Blanks separate only when no other separator splits the first record into a
    // date and six numbers and they do.
    constexpr std::size_t kRowFields = 7;
    // A first record that is never closed still shows how the separator splits it.
    const auto firstFields = [this](char separator) {
        Start(separator);
        ResultsRecord first;
        return Next(first) ? first.fields.size() : m_parser->pending.fields.size() + 1;
    };
    char best = kBlanks;
    std::size_t mostFields = 1;
    for (char separator : {',', ';', '\t', kBars}) {
        if (const std::size_t fields = firstFields(separator); fields > mostFields) {
            mostFields = fields;
            best = separator;
        }
    }
    // A table drawn with bars starts its rows with one, and its bars are no fields.
    const std::size_t lead = m_text.find_first_not_of(" \t", m_firstRecordAt);
    const bool barred = lead != std::string_view::npos && m_text[lead] == kBars;
    if (barred && best == kBars)
        mostFields = kRowFields;
    if (mostFields < kRowFields && firstFields(kBlanks) >= kRowFields)
        best = kBlanks;
    Start(best);
}

ResultsTable::~ResultsTable() = default;

void ResultsTable::FindTableStart()
{
    struct Place {
        std::size_t at = 0;
        int line = 0; // the line before it
    };
    std::optional<Place> firstContent;
    std::optional<Place> previous;
    bool previousDated = false;
    // The table starts at its first draw row, or at the line above it, its header; a
    // line above that names a date is a title.
    std::optional<Place> tableStart;
    while (m_parser->at < m_text.size()) {
        const Place here{m_parser->at, m_parser->line};
        const std::string_view content = m_parser->NextLine();
        if (!IsContent(content))
            continue;
        if (!firstContent)
            firstContent = here;
        if (IsDrawLine(content)) {
            tableStart = previous && !previousDated ? *previous : here;
            break;
        }
        previous = here;
        previousDated = LineHoldsDate(content);
    }
    const Place start = tableStart.value_or(firstContent.value_or(Place{m_parser->at, m_parser->line}));
    if (firstContent) {
        m_parser->at = firstContent->at;
        m_parser->line = firstContent->line;
        while (m_parser->at < start.at) {
            if (IsContent(m_parser->NextLine()))
                ++m_linesLeftOut;
        }
    }
    m_firstRecordAt = start.at;
    m_linesBefore = start.line;
}

void ResultsTable::Start(char separator)
{
    m_separator = separator;
    m_problem = {};
    m_parser = std::make_unique<Parser>(m_text, separator, m_firstRecordAt, m_linesBefore);
}

void ResultsTable::Rewind()
{
    if (m_parser)
        Start(m_separator);
}

bool ResultsTable::Next(ResultsRecord& record)
{
    if (!m_parser || !m_problem.text.empty())
        return false;
    if (!m_parser->Feed(m_problem))
        return false;
    record.line = m_parser->pending.line;
    record.fields.swap(m_parser->pending.fields);
    record.spans.swap(m_parser->pending.spans);
    return true;
}
