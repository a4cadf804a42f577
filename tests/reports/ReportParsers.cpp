#include "reports/ReportParsers.h"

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
#include <sstream>

namespace {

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
    std::size_t position = line.find_first_not_of(' ');
    while (position != std::string::npos) {
        std::size_t gap = line.find("  ", position);
        fields.push_back(line.substr(position, gap == std::string::npos ? std::string::npos : gap - position));
        position = gap == std::string::npos ? gap : line.find_first_not_of(' ', gap);
    }
    return fields;
}

ParsedReport ParseText(const std::string& written)
{
    ParsedReport parsed;
    std::istringstream lines(written);
    std::string line;
    bool header = true;
    while (std::getline(lines, line)) {
        auto fields = TextFields(line);
        if (header) {
            parsed.columns = std::move(fields);
            header = false;
            continue;
        }
        std::vector<ParsedCell> row;
        row.reserve(fields.size());
        for (const auto& field : fields)
            row.push_back(CellFromText(field, "-"));
        parsed.rows.push_back(std::move(row));
    }
    return parsed;
}

struct CsvReading {
    std::vector<std::vector<ParsedCell>> lines;
    std::vector<ParsedCell> line;
};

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
    reading.line.clear();
}

ParsedReport ParseCsv(const std::string& written)
{
    ParsedReport parsed;
    csv_parser parser{};
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_EMPTY_IS_NULL) != 0) {
        parsed.error = "libcsv did not start";
        return parsed;
    }
    CsvReading reading;
    if (csv_parse(&parser, written.data(), written.size(), CsvField, CsvLineEnd, &reading) != written.size() ||
        csv_fini(&parser, CsvField, CsvLineEnd, &reading) != 0)
        parsed.error = csv_strerror(csv_error(&parser));
    csv_free(&parser);
    if (!parsed.error.empty() || reading.lines.empty())
        return parsed;
    for (const auto& name : reading.lines.front())
        parsed.columns.push_back(name.kind == ParsedCell::Kind::Text ? name.text : "?");
    parsed.rows.assign(reading.lines.begin() + 1, reading.lines.end());
    return parsed;
}

ParsedReport ParseJson(const std::string& written)
{
    ParsedReport parsed;
    parsed.columnOrderKnown = false;
    QJsonParseError error{};
    const auto document = QJsonDocument::fromJson(QByteArray::fromStdString(written), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        parsed.error = "not a JSON array: " + error.errorString().toStdString();
        return parsed;
    }
    const auto rows = document.array();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const auto object = rows[index].toObject();
        std::vector<std::string> keys;
        for (const auto& key : object.keys())
            keys.push_back(key.toStdString());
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

template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

bool Holds(const ReportCell& cell, const ParsedCell& parsed)
{
    return std::visit(Overloaded{
                          [&](NoValue) { return parsed.kind == ParsedCell::Kind::None; },
                          [&](std::int64_t value) {
                              return parsed.kind == ParsedCell::Kind::Number &&
                                     parsed.number == static_cast<double>(value);
                          },
                          [&](const FixedPoint& figure) {
                              if (!std::isfinite(figure.value))
                                  return parsed.kind == ParsedCell::Kind::None;
                              return parsed.kind == ParsedCell::Kind::Number &&
                                     std::abs(parsed.number - figure.value) <= 0.5000001 * std::pow(10.0, -figure.places);
                          },
                          [&](const std::string& text) {
                              return parsed.kind == ParsedCell::Kind::Text && parsed.text == text;
                          },
                      },
                      cell);
}

} // namespace

ParsedReport ParseReport(const std::string& written, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Text:
        return ParseText(written);
    case ReportFormat::Csv:
        return ParseCsv(written);
    case ReportFormat::Json:
        return ParseJson(written);
    }
    return {};
}

std::string DifferenceBetween(const ReportTable& table, const ParsedReport& parsed)
{
    if (!parsed.error.empty())
        return "unreadable: " + parsed.error;
    auto expectedColumns = table.columns;
    if (!parsed.columnOrderKnown)
        std::sort(expectedColumns.begin(), expectedColumns.end());
    if (parsed.columns != expectedColumns)
        return "the columns differ";
    if (parsed.rows.size() != table.rows.size())
        return "parsed " + std::to_string(parsed.rows.size()) + " rows of " + std::to_string(table.rows.size());
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        if (parsed.rows[row].size() != table.columns.size())
            return "row " + std::to_string(row) + " has " + std::to_string(parsed.rows[row].size()) + " cells";
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            const auto place = std::find(parsed.columns.begin(), parsed.columns.end(), table.columns[column]);
            const auto& cell = parsed.rows[row][static_cast<std::size_t>(place - parsed.columns.begin())];
            if (!Holds(table.rows[row][column], cell))
                return "row " + std::to_string(row) + ", column " + table.columns[column] + " differs";
        }
    }
    return {};
}
