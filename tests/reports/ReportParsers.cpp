/*
 * Reads written reports back into a common form and compares them with the tables they came from.
 * ParseReport picks one of three readers, and each fills the same ParsedReport with a scope keyed
 * by field name, columns, rows of cells and an error text. DifferenceBetween checks that result
 * from error to scope, columns and cells, and returns the first difference in words or an empty
 * string. Problems the readers detect travel in the error text beside a partly filled report, so
 * the error has to be looked at first.
 */
#include "reports/ReportParsers.h"

#include "history/HistoryFile.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>
#include <sstream>

namespace {

// noValue is the mark the format uses for a missing cell, such as the dash in text. A cell is a
// number only if the conversion consumes it whole: 1995-03-08 stops after 1995 and stays a text,
// while -0.00 becomes a number. A table's text that looks entirely like a number therefore comes
// back as one and does not match.
ParsedCell CellFromText(const std::string& text, const std::string& noValue)
{
    if (text == noValue)
        return {};
    double number = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec == std::errc() && result.ptr == end)
        return {ParsedCell::Kind::Number, number, {}};
    return {ParsedCell::Kind::Text, 0, text};
}

// Splits at runs of two or more spaces; a cell never holds two spaces in a row.
std::vector<std::string> TextFields(const std::string& line)
{
    std::vector<std::string> fields;
    // Right-aligned figures can leave spaces at the start of a line that belong to no field. A
    // line with 7, 1995-03-08 and -0.00 gives three fields however wide the padding is.
    std::size_t position = line.find_first_not_of(' ');
    while (position != std::string::npos) {
        std::size_t gap = line.find("  ", position);
        fields.push_back(line.substr(position, gap == std::string::npos ? std::string::npos : gap - position));
        // Without a further gap, npos is passed on and ends the loop. Spaces that run to the end
        // of the line end it too, without adding an empty field.
        position = gap == std::string::npos ? gap : line.find_first_not_of(' ', gap);
    }
    return fields;
}

// A group of the title pattern that took no part in the match converts to an empty string and
// becomes a cell without a value.
ParsedCell TextOf(const std::string& text)
{
    return text.empty() ? ParsedCell{} : ParsedCell{ParsedCell::Kind::Text, 0, text};
}

// std::stod throws on text that is not a number, so this is meant for groups the pattern limits to
// digits.
ParsedCell NumberOf(const std::string& text)
{
    return text.empty() ? ParsedCell{} : ParsedCell{ParsedCell::Kind::Number, std::stod(text), {}};
}

// "trend report, number 9, Past Year (1-year): 98 draws, 1996-05-01 to 1997-04-02"
std::string ParseTitle(const std::string& line, std::map<std::string, ParsedCell>& scope)
{
    // The number and the period are optional groups, and so is the s of draws, since a scope may
    // cover a single draw. The words before the bracket may hold commas, as in "Since March 8,
    // 1995 (all)". Being static, the pattern is compiled once.
    static const std::regex kTitle(
        R"(^(\S*) report(?:, number (\d+))?(?:, (.+) \(([a-z0-9-]+)\))?: (\d+) draws?, (\S+) to (\S+)$)");
    std::smatch match;
    if (!std::regex_match(line, match, kTitle))
        return "no title line: " + line;
    // All seven names are entered even if their part is absent from the title, because
    // ScopeDifference counts the fields.
    scope = {{"kind", TextOf(match[1])},     {"number", NumberOf(match[2])}, {"period_words", TextOf(match[3])},
             {"period", TextOf(match[4])},   {"draws", NumberOf(match[5])},  {"first_draw", TextOf(match[6])},
             {"last_draw", TextOf(match[7])}};
    return {};
}

ParsedReport ParseText(const std::string& written)
{
    ParsedReport parsed;
    std::istringstream lines(written);
    std::string line;
    std::getline(lines, line);
    parsed.error = ParseTitle(line, parsed.scope);
    if (std::getline(lines, line) && !line.empty())
        parsed.error = "no blank line after the title";
    // The line after the blank one is taken as column names whatever it holds; rows start only
    // after it.
    bool header = true;
    while (std::getline(lines, line)) {
        auto fields = TextFields(line);
        if (header) {
            parsed.columns = std::move(fields);
            header = false;
            continue;
        }
        // A blank line ends the rows; the tests' sentences follow it.
        if (line.empty())
            break;
        std::vector<ParsedCell> row;
        row.reserve(fields.size());
        for (const auto& field : fields)
            row.push_back(CellFromText(field, "-"));
        parsed.rows.push_back(std::move(row));
    }
    return parsed;
}

// Travels through libcsv's data pointer to both callbacks: fields gather in line until the row
// ends, then the whole row moves to lines.
struct CsvReading {
    std::vector<std::vector<ParsedCell>> lines;
    std::vector<ParsedCell> line;
};

// With CSV_EMPTY_IS_NULL, libcsv passes an empty field without quotes as a null pointer. Other
// fields come without a terminating zero, so the string is built from the length.
void CsvField(void* field, std::size_t length, void* data)
{
    auto& reading = *static_cast<CsvReading*>(data);
    if (field == nullptr)
        reading.line.push_back({});
    else
        reading.line.push_back(CellFromText(std::string(static_cast<const char*>(field), length), ""));
}

void CsvLineEnd(int, void* data)
{
    auto& reading = *static_cast<CsvReading*>(data);
    reading.lines.push_back(std::move(reading.line));
    // A moved-from vector has unspecified content, so it is cleared before the next row's fields
    // arrive.
    reading.line.clear();
}

ParsedReport ParseCsv(const std::string& written)
{
    ParsedReport parsed;
    csv_parser parser{};
    // The strict flags turn a misplaced quote, or a quoted field still open at the end, into an
    // error instead of a lenient reading.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_EMPTY_IS_NULL) != 0) {
        parsed.error = "libcsv did not start";
        return parsed;
    }
    CsvReading reading;
    // csv_parse returns the bytes it consumed, so fewer than given means it stopped at an error.
    // csv_fini has to follow a full parse, because it delivers a last row that lacks a line break.
    // The error is fetched before csv_free releases the parser.
    if (csv_parse(&parser, written.data(), written.size(), CsvField, CsvLineEnd, &reading) != written.size()
        || csv_fini(&parser, CsvField, CsvLineEnd, &reading) != 0)
        parsed.error = csv_strerror(csv_error(&parser));
    csv_free(&parser);
    if (!parsed.error.empty() || reading.lines.empty())
        return parsed;
    // Columns with this prefix belong to the scope and must follow the table's own, whose names
    // therefore may not begin with it. From number, date, factor, report_kind come three columns
    // and the scope name kind.
    constexpr std::string_view kScopePrefix = "report_";
    std::vector<std::string> scopeNames;
    for (const auto& name : reading.lines.front()) {
        // A heading that was read as a number or as missing is entered as a question mark, so it
        // still takes its place in the count.
        const std::string text = name.kind == ParsedCell::Kind::Text ? name.text : "?";
        if (text.starts_with(kScopePrefix))
            scopeNames.push_back(text.substr(kScopePrefix.size()));
        else if (scopeNames.empty())
            parsed.columns.push_back(text);
        else
            parsed.error = "a row's column after the scope's";
    }
    for (auto line = reading.lines.begin() + 1; line != reading.lines.end(); ++line) {
        // Keeps the indexing below in range: three columns and seven scope names need exactly ten
        // fields.
        if (line->size() != parsed.columns.size() + scopeNames.size()) {
            parsed.error = "a line of " + std::to_string(line->size()) + " fields";
            return parsed;
        }
        std::map<std::string, ParsedCell> scope;
        for (std::size_t field = 0; field < scopeNames.size(); ++field) {
            // A test's columns ride with the scope's but are not part of it.
            if (scopeNames[field].ends_with("_p_value") || scopeNames[field].ends_with("_meaning"))
                continue;
            // The scope's fields follow the row's cells, so with three columns the first scope
            // name is read from field 3.
            scope[scopeNames[field]] = (*line)[parsed.columns.size() + field];
        }
        const auto same = [](const ParsedCell& one, const ParsedCell& other) {
            return one.kind == other.kind && one.number == other.number && one.text == other.text;
        };
        // parsed.scope still holds the previous row's scope here, so comparing neighbours is
        // enough to show that the rows agree. The first row has nothing to be compared with.
        if (line != reading.lines.begin() + 1
            && !std::equal(scope.begin(), scope.end(), parsed.scope.begin(), parsed.scope.end(),
                           [&same](const auto& one, const auto& other) {
                               return one.first == other.first && same(one.second, other.second);
                           }))
            parsed.error = "the scope differs between rows";
        parsed.scope = std::move(scope);
        parsed.rows.emplace_back(line->begin(), line->begin() + static_cast<std::ptrdiff_t>(parsed.columns.size()));
    }
    return parsed;
}

ParsedReport ParseJson(const std::string& written)
{
    ParsedReport parsed;
    // QJsonObject gives its keys sorted, not in the order written, so DifferenceBetween has to
    // sort the expected columns as well.
    parsed.columnOrderKnown = false;
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(written), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || !document.object().value(QStringLiteral("rows")).isArray()) {
        parsed.error = "not a JSON object with rows: " + error.errorString().toStdString();
        return parsed;
    }
    const auto report = document.object();
    // Every other key counts as scope, so an unexpected one shows up in ScopeDifference as a wrong
    // number of fields. A null becomes a cell without a value.
    for (const auto& key : report.keys()) {
        if (key == QStringLiteral("rows") || key == QStringLiteral("tests"))
            continue;
        const auto value = report.value(key);
        parsed.scope[key.toStdString()] = value.isDouble() ? ParsedCell{ParsedCell::Kind::Number, value.toDouble(), {}}
                                          : value.isString()
                                              ? ParsedCell{ParsedCell::Kind::Text, 0, value.toString().toStdString()}
                                              : ParsedCell{};
    }
    const auto rows = report.value(QStringLiteral("rows")).toArray();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const auto object = rows[index].toObject();
        std::vector<std::string> keys;
        for (const auto& key : object.keys())
            keys.push_back(key.toStdString());
        // The first row sets the columns and later rows must have the same keys. Cells are then
        // read in the order of those columns, so a cell's position in its row is also its column's
        // position.
        if (index == 0)
            parsed.columns = keys;
        else if (keys != parsed.columns)
            parsed.error = "row " + std::to_string(index) + " has other keys";
        std::vector<ParsedCell> row;
        for (const auto& name : parsed.columns) {
            const auto value = object.value(QString::fromStdString(name));
            if (value.isDouble())
                row.push_back({ParsedCell::Kind::Number, value.toDouble(), {}});
            else if (value.isString())
                row.push_back({ParsedCell::Kind::Text, 0, value.toString().toStdString()});
            else
                row.push_back({});
        }
        parsed.rows.push_back(std::move(row));
    }
    return parsed;
}

// Joins several lambdas into one visitor, letting std::visit choose by the type the cell holds.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

bool Holds(const ReportCell& cell, const ParsedCell& parsed)
{
    return std::visit(
        Overloaded{
            [&](NoValue) { return parsed.kind == ParsedCell::Kind::None; },
            [&](std::int64_t value) {
                // Parsed numbers are doubles, so whole numbers are compared as doubles too, which
                // is exact up to 2 to the power of 53.
                return parsed.kind == ParsedCell::Kind::Number && parsed.number == static_cast<double>(value);
            },
            [&](const FixedPoint& figure) {
                // NaN and the infinities have no digits to compare and are expected back as a
                // missing value.
                if (!std::isfinite(figure.value))
                    return parsed.kind == ParsedCell::Kind::None;
                // Writing rounds to the given places, so the parsed figure may be off by half a
                // unit of the last one. For 0.1234567 at five places, 0.12346 is off by 0.0000033,
                // within the limit of about 0.000005. The small excess over 0.5 leaves room for
                // binary rounding error near a tie.
                return parsed.kind == ParsedCell::Kind::Number
                       && std::abs(parsed.number - figure.value) <= 0.5000001 * std::pow(10.0, -figure.places);
            },
            [&](const std::string& text) { return parsed.kind == ParsedCell::Kind::Text && parsed.text == text; },
        },
        cell);
}

} // namespace

ParsedReport ParseReport(const std::string& written, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Text: return ParseText(written);
    case ReportFormat::Csv: return ParseCsv(written);
    case ReportFormat::Json: return ParseJson(written);
    }
    // Reached only for a value outside the three formats. The report then has no scope fields,
    // which the comparison notices.
    return {};
}

std::string ScopeDifference(const ReportScope& scope, const std::map<std::string, ParsedCell>& parsed)
{
    // Follows the same rule as TextOf, so a scope without a period expects cells without a value.
    const auto text = [](std::string_view value) {
        return value.empty() ? ReportCell(NoValue{}) : ReportCell(std::string(value));
    };
    const std::map<std::string, ReportCell> expected = {
        {"kind", text(scope.kind)},
        {"period", text(scope.PeriodName())},
        {"period_words", text(scope.PeriodWords())},
        {"number", scope.number ? ReportCell(std::int64_t{*scope.number}) : ReportCell(NoValue{})},
        {"first_draw", HistoryFile::DateField(scope.firstDraw)},
        {"last_draw", HistoryFile::DateField(scope.lastDraw)},
        {"draws", std::int64_t{scope.Draws()}},
    };
    // Once the counts are equal, finding each expected name below also proves that there is no
    // extra one.
    if (parsed.size() != expected.size())
        return "the scope holds " + std::to_string(parsed.size()) + " fields";
    for (const auto& [name, cell] : expected) {
        const auto found = parsed.find(name);
        if (found == parsed.end())
            return "the scope lacks " + name;
        if (!Holds(cell, found->second))
            return "the scope's " + name + " differs";
    }
    return {};
}

std::string DifferenceBetween(const ReportTable& table, const ParsedReport& parsed)
{
    if (!parsed.error.empty())
        return "unreadable: " + parsed.error;
    if (std::string difference = ScopeDifference(table.scope, parsed.scope); !difference.empty())
        return difference;
    auto expectedColumns = table.columns;
    // Columns number, date, factor are then expected as date, factor, number.
    if (!parsed.columnOrderKnown)
        std::sort(expectedColumns.begin(), expectedColumns.end());
    if (parsed.columns != expectedColumns)
        return "the columns differ";
    if (parsed.rows.size() != table.rows.size())
        return "parsed " + std::to_string(parsed.rows.size()) + " rows of " + std::to_string(table.rows.size());
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        // Text rows are split without regard to the header and may come out short, so the length
        // is checked before the unchecked indexing below.
        if (parsed.rows[row].size() != table.columns.size())
            return "row " + std::to_string(row) + " has " + std::to_string(parsed.rows[row].size()) + " cells";
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            // Looked up by name because sorting moves columns: number is first in the table above
            // but third once sorted. The search succeeds since the column lists were found equal,
            // and it relies on distinct names.
            const auto place = std::find(parsed.columns.begin(), parsed.columns.end(), table.columns[column]);
            const auto& cell = parsed.rows[row][static_cast<std::size_t>(place - parsed.columns.begin())];
            if (!Holds(table.rows[row][column], cell))
                return "row " + std::to_string(row) + ", column " + table.columns[column] + " differs";
        }
    }
    return {};
}
