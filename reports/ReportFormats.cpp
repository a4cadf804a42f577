/*
 * Turns a ReportTable into one string, as aligned text, CSV or JSON, and leaves writing it
 * anywhere to the caller. WriteReport picks the writer; the text form is put together from the
 * title line, the columns and the findings, while CSV and JSON each have one function. Cell values
 * pass through PlainText, and each format then adds its own mark for a missing value: a dash, an
 * empty field or null. ScopeFields gives CSV and JSON the same scope names in the same order.
 */
#include "reports/ReportFormats.h"

#include "history/HistoryFile.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Inherits from several lambdas and brings in the call operator of each, so std::visit picks the
// one that fits the type the cell holds.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Lets Overloaded{...} take its template arguments from the lambdas, whose types cannot be written
// out.
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

bool IsFigure(const ReportCell& cell)
{
    // A NaN or infinite FixedPoint is not counted, so a column of nothing but dashes keeps its
    // heading on the left.
    return !HoldsNoValue(cell) && !std::holds_alternative<std::string>(cell);
}

// The cell as text, without any quoting; an empty text for no value.
std::string PlainText(const ReportCell& cell)
{
    // Comes before the visit so that a figure that is not finite never reaches printf, which would
    // write "nan" or "inf".
    if (HoldsNoValue(cell))
        return {};
    return std::visit(Overloaded{
                          [](NoValue) { return std::string(); },
                          [](std::int64_t value) {
                              char text[24];
                              std::snprintf(text, sizeof text, "%" PRId64, value);
                              return std::string(text);
                          },
                          [](const FixedPoint& figure) {
                              // The largest double has 309 digits before the point; with a sign,
                              // the point and the closing null that leaves room for 40 places.
                              // snprintf cuts off what does not fit.
                              char text[352];
                              std::snprintf(text, sizeof text, "%.*f", figure.places, figure.value);
                              return std::string(text);
                          },
                          [](const std::string& text) { return text; },
                      },
                      cell);
}

} // namespace

std::string ReportCellText(const ReportCell& cell)
{
    return HoldsNoValue(cell) ? std::string("-") : PlainText(cell);
}

namespace {

// The scope as named cells, in the order every format writes them.
std::vector<std::pair<std::string, ReportCell>> ScopeFields(const ReportScope& scope)
{
    const auto textOrNone = [](std::string_view text) {
        return text.empty() ? ReportCell(NoValue{}) : ReportCell(std::string(text));
    };
    // These fields are present in every report, with NoValue where one does not apply, so the
    // columns stay the same from report to report.
    std::vector<std::pair<std::string, ReportCell>> fields = {
        {"kind", textOrNone(scope.kind)},
        {"period", textOrNone(scope.PeriodName())},
        {"period_words", textOrNone(scope.PeriodWords())},
        {"number", scope.number ? ReportCell(std::int64_t{*scope.number}) : ReportCell(NoValue{})},
        {"first_draw", HistoryFile::DateField(scope.firstDraw)},
        {"last_draw", HistoryFile::DateField(scope.lastDraw)},
        {"draws", std::int64_t{scope.Draws()}},
    };
    // Only a report that draws random numbers has a seed, so no other gains a column.
    if (scope.seed)
        fields.emplace_back("seed", std::to_string(*scope.seed));
    return fields;
}

void AppendPadded(std::string& line, const std::string& text, std::size_t width, bool rightAligned)
{
    // The min keeps the unsigned subtraction from wrapping when the text is wider than the column:
    // 5 characters in a width of 3 get 3 - 3 = 0 spaces, 2 in a width of 6 get 4.
    const std::string padding(width - std::min(width, text.size()), ' ');
    line += rightAligned ? padding + text : text + padding;
}

} // namespace

// Goes over the cells twice: first to find each column's width, heading included, and whether it
// holds a figure, then to write the lines.
std::string WriteTextColumns(const ReportTable& table)
{
    const std::size_t columns = table.columns.size();
    std::vector<std::size_t> widths(columns);
    std::vector<bool> rightAligned(columns, false);
    for (std::size_t column = 0; column < columns; ++column) {
        widths[column] = table.columns[column].size();
        for (const auto& row : table.rows) {
            widths[column] = std::max(widths[column], ReportCellText(row[column]).size());
            if (IsFigure(row[column]))
                rightAligned[column] = true;
        }
    }
    auto writeLine = [&](auto cellText, auto rightAlignedCell) {
        std::string line;
        for (std::size_t column = 0; column < columns; ++column) {
            if (column > 0)
                line += "  ";
            AppendPadded(line, cellText(column), widths[column], rightAlignedCell(column));
        }
        // Drops the padding after a left-aligned last column. For a line of spaces alone
        // find_last_not_of gives npos, and npos + 1 is 0, so the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        return line + '\n';
    };
    // A heading goes right as soon as one cell below it is a figure.
    std::string text = writeLine([&](std::size_t column) { return table.columns[column]; },
                                 [&](std::size_t column) { return static_cast<bool>(rightAligned[column]); });
    for (const auto& row : table.rows) {
        // Alignment is decided cell by cell here: a dash goes right like a figure, even in a
        // column that otherwise holds texts.
        text += writeLine([&](std::size_t column) { return ReportCellText(row[column]); },
                          [&](std::size_t column) { return !std::holds_alternative<std::string>(row[column]); });
    }
    return text;
}

namespace {

// A p-value keeps its first significant places however small it is; none is empty.
std::string PValueField(const std::optional<double>& pValue)
{
    if (!pValue)
        return {};
    char text[32];
    // Four significant digits, with an exponent for small values: 0.0123456 gives 0.01235 and
    // 0.00000123456 gives 1.235e-06. JSON accepts both as numbers.
    std::snprintf(text, sizeof text, "%.4g", *pValue);
    return text;
}

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char character : text) {
        // A quote inside a quoted field is doubled: say "hi" becomes "say ""hi""".
        if (character == '"')
            quoted += '"';
        quoted += character;
    }
    return quoted + '"';
}

// The scope rides along as columns of their own after the row's, the same in every
// row, named report_kind .. report_draws so they never meet a row's own column names:
// any CSV reader, a spreadsheet or pandas, takes them without options.
std::string WriteCsv(const ReportTable& table)
{
    const auto scope = ScopeFields(table.scope);
    std::string scopeNames;
    std::string scopeCells;
    // Names and values grow in the same loop, each with a leading comma, so they line up and can
    // be appended straight after a row's own fields.
    for (const auto& [name, cell] : scope) {
        scopeNames += ",report_" + name;
        scopeCells += ',' + CsvField(PlainText(cell));
    }
    for (const ReportFinding& finding : table.findings) {
        // A finding named odd adds the headings report_odd_p_value and report_odd_meaning, in the
        // order the values are added below.
        scopeNames += ",report_" + finding.name + "_p_value,report_" + finding.name + "_meaning";
        scopeCells += ',' + PValueField(finding.pValue) + ',' + CsvField(finding.meaning);
    }
    auto writeLine = [](const auto& cells, auto fieldText) {
        std::string line;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            if (column > 0)
                line += ',';
            // Quoting happens here, so fieldText must hand over the bare text or it would be
            // quoted twice.
            line += CsvField(fieldText(cells[column]));
        }
        return line;
    };
    std::string text = writeLine(table.columns, [](const std::string& name) { return name; }) + scopeNames + '\n';
    for (const auto& row : table.rows)
        text += writeLine(row, PlainText) + scopeCells + '\n';
    return text;
}

std::string JsonString(const std::string& text)
{
    std::string quoted = "\"";
    for (char character : text) {
        // Where char is signed, the bytes of a UTF-8 letter are negative and would pass for
        // control characters; as unsigned they are 0x80 or more and are copied unchanged.
        const auto code = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\') {
            quoted += '\\';
            quoted += character;
        } else if (code < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", code);
            quoted += escape;
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

std::string JsonValue(const ReportCell& cell)
{
    if (HoldsNoValue(cell))
        return "null";
    if (const auto* text = std::get_if<std::string>(&cell))
        return JsonString(*text);
    // Numbers go out unquoted with their places kept, so 2.5 with two places is 2.50.
    return PlainText(cell);
}

// One object: the scope's fields, then "rows", an array of one object per row.
std::string WriteJson(const ReportTable& table)
{
    std::string text = "{\n";
    // Each field can end in a comma because "rows" always follows, even when there are no rows.
    for (const auto& [name, cell] : ScopeFields(table.scope))
        text += "  " + JsonString(name) + ": " + JsonValue(cell) + ",\n";
    if (!table.findings.empty()) {
        text += "  \"tests\": [\n";
        for (std::size_t test = 0; test < table.findings.size(); ++test) {
            const ReportFinding& finding = table.findings[test];
            const std::string pValue = PValueField(finding.pValue);
            // JSON allows no comma after the last element, hence the look ahead at test + 1.
            text += "    {\"name\": " + JsonString(finding.name) + ", \"p_value\": "
                    + (pValue.empty() ? std::string("null") : pValue) + ", \"meaning\": " + JsonString(finding.meaning)
                    + "}" + (test + 1 < table.findings.size() ? ",\n" : "\n");
        }
        text += "  ],\n";
    }
    if (table.rows.empty())
        return text + "  \"rows\": []\n}\n";
    text += "  \"rows\": [\n";
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        text += "    {";
        for (std::size_t column = 0; column < table.columns.size(); ++column) {
            if (column > 0)
                text += ", ";
            text += JsonString(table.columns[column]) + ": " + JsonValue(table.rows[row][column]);
        }
        text += row + 1 < table.rows.size() ? "},\n" : "}\n";
    }
    return text + "  ]\n}\n";
}

} // namespace

// "trend report, number 9: 98 draws, 1996-05-01 to 1997-04-02"; a period is named in
// its words and by its option: ", Past 2 Years (2-years)".
std::string ReportTitleLine(const ReportScope& scope)
{
    std::string title = scope.kind + " report";
    if (scope.number)
        title += ", number " + std::to_string(*scope.number);
    if (scope.period != 0)
        title += ", " + std::string(scope.PeriodWords()) + " (" + std::string(scope.PeriodName()) + ")";
    if (scope.seed)
        title += ", seed " + std::to_string(*scope.seed);
    return title + ": " + ReportSpan(scope) + '\n';
}

std::string ReportSpan(const ReportScope& scope)
{
    // Both ends count, so equal first and last indices give 1 and the singular "draw".
    const int draws = scope.Draws();
    return std::to_string(draws) + (draws == 1 ? " draw, " : " draws, ") + HistoryFile::DateField(scope.firstDraw)
           + " to " + HistoryFile::DateField(scope.lastDraw);
}

namespace {

std::string TextFindings(const ReportTable& table)
{
    std::string text;
    // The leading line feed leaves an empty line before each sentence. The p-value itself is not
    // printed in the text form.
    for (const ReportFinding& finding : table.findings)
        text += '\n' + finding.meaning + '\n';
    return text;
}

} // namespace

std::optional<ReportFormat> ReportFormatNamed(std::string_view name)
{
    // Names must match exactly, capitals included: "JSON" gives nothing.
    if (name == "text")
        return ReportFormat::Text;
    if (name == "csv")
        return ReportFormat::Csv;
    if (name == "json")
        return ReportFormat::Json;
    return std::nullopt;
}

std::string WriteReport(const ReportTable& table, ReportFormat format)
{
    switch (format) {
    case ReportFormat::Text: return ReportTitleLine(table.scope) + '\n' + WriteTextColumns(table) + TextFindings(table);
    case ReportFormat::Csv: return WriteCsv(table);
    case ReportFormat::Json: return WriteJson(table);
    }
    // Reached only by a value that is none of the enumerators. A new format needs its own case
    // above, or its report comes out empty.
    return {};
}
