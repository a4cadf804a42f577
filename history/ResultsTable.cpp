#include "history/ResultsTable.h"

#include <csv.h>

#include <algorithm>

#include <cstdio>
#include <memory>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char kBlanks = ' ';

struct Collector {
    std::vector<ResultsRecord>* records = nullptr;
    bool dropEmptyFields = false;
    int line = 0;
    int recordLine = 0; // 0 between records
    std::vector<std::string> fields;
};

void AddField(void* field, std::size_t length, void* data)
{
    auto& collector = *static_cast<Collector*>(data);
    // libcsv passes no field for an empty unquoted one; between blanks that is no field at all.
    if (field == nullptr && collector.dropEmptyFields)
        return;
    collector.fields.emplace_back(field == nullptr ? "" : std::string(static_cast<const char*>(field), length));
}

void EndRecord(int /*terminator*/, void* data)
{
    auto& collector = *static_cast<Collector*>(data);
    bool blank = true;
    for (const auto& field : collector.fields)
        blank = blank && field.empty();
    if (!blank)
        collector.records->push_back({collector.recordLine, std::move(collector.fields)});
    collector.fields.clear();
    collector.fields.reserve(8);
    collector.recordLine = 0;
}

struct ParserDeleter {
    void operator()(csv_parser* parser) const
    {
        csv_free(parser);
        delete parser;
    }
};

// The text's lines, each with its line end, so records can be told their line.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

bool IsBlankLine(std::string_view line)
{
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// Every record of the lines split at `separator`, at most `limit` of them.
std::vector<ResultsRecord> Records(const std::vector<std::string_view>& lines, char separator, std::size_t limit)
{
    std::vector<ResultsRecord> records;
    records.reserve(std::min(limit, lines.size()));
    std::unique_ptr<csv_parser, ParserDeleter> parser(new csv_parser);
    csv_init(parser.get(), CSV_EMPTY_IS_NULL);
    csv_set_delim(parser.get(), static_cast<unsigned char>(separator));
    Collector collector;
    collector.records = &records;
    collector.dropEmptyFields = separator == kBlanks;
    std::string blanked;
    for (std::string_view line : lines) {
        if (records.size() >= limit)
            break;
        ++collector.line;
        if (collector.recordLine == 0) {
            if (IsBlankLine(line))
                continue;
            collector.recordLine = collector.line;
        }
        if (separator == kBlanks) {
            // Tabs separate fields as spaces do.
            blanked.assign(line);
            for (char& c : blanked)
                c = c == '\t' ? ' ' : c;
            line = blanked;
        }
        csv_parse(parser.get(), line.data(), line.size(), AddField, EndRecord, &collector);
    }
    if (records.size() < limit)
        csv_fini(parser.get(), AddField, EndRecord, &collector);
    return records;
}

// The first control byte outside tab, line feed and carriage return, with its line.
struct ControlByte {
    int line = 0;
    unsigned char byte = 0;
};

ControlByte FirstControlByte(std::string_view text)
{
    int line = 1;
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '\n')
            ++line;
        else if ((byte < 0x20 && byte != '\t' && byte != '\r') || byte == 0x7f)
            return {line, byte};
    }
    return {};
}

} // namespace

ResultsTableReading ResultsTable::Read(std::string_view text)
{
    ResultsTableReading reading;
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    if (const ControlByte control = FirstControlByte(text); control.line > 0) {
        char code[8];
        std::snprintf(code, sizeof code, "0x%02X", control.byte);
        reading.line = control.line;
        reading.problem = std::string("the file is not text: it holds the control byte ") + code;
        return reading;
    }
    const std::vector<std::string_view> lines = Lines(text);
    // Blanks separate only when no other separator splits the first record into a
    // date and six numbers and they do.
    constexpr std::size_t kRowFields = 7;
    const auto firstFields = [&lines](char separator) {
        const std::vector<ResultsRecord> first = Records(lines, separator, 1);
        return first.empty() ? std::size_t{0} : first.front().fields.size();
    };
    char best = kBlanks;
    std::size_t mostFields = 1;
    for (char separator : {',', ';', '\t'}) {
        if (const std::size_t fields = firstFields(separator); fields > mostFields) {
            mostFields = fields;
            best = separator;
        }
    }
    if (mostFields < kRowFields && firstFields(kBlanks) >= kRowFields)
        best = kBlanks;
    reading.records = Records(lines, best, lines.size() + 1);
    return reading;
}
