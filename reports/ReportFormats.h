#pragma once

#include "reports/ReportTable.h"

#include <optional>
#include <string>
#include <string_view>

// The three ways a report is written, each with the report's scope (ReportScope: kind,
// period, period_words, number, first_draw, last_draw, draws). Text: a title line
// that says the scope, a blank line, a header line and one line per row, the columns
// two spaces apart, figures right-aligned, texts left-aligned, a dash for no value.
// CSV: a header line and one line per row, fields quoted when they hold a comma, a
// quote or a line break, no value an empty field; the scope follows the row's fields
// in every row, as columns report_kind .. report_draws. JSON: one object holding the
// scope's fields and "rows", an array of one object per row keyed by column name; no
// value is null. A report's tests of a fair draw (ReportFinding) follow the columns in
// the text form, one sentence each; CSV carries each as two more columns after the
// scope, report_NAME_p_value and report_NAME_meaning; JSON as "tests", an array of
// objects with name, p_value and meaning. Figures keep their places after the point in every format, rounded
// as printf rounds them.
enum class ReportFormat : std::uint8_t { Text, Csv, Json };

// "text", "csv" or "json"; nothing for any other name.
std::optional<ReportFormat> ReportFormatNamed(std::string_view name);

std::string WriteReport(const ReportTable& table, ReportFormat format);

// The text form's parts: the title line that says the scope, and the columns.
std::string ReportTitleLine(const ReportScope& scope);
// The draws a report covers: "208 draws, 1995-03-08 to 1997-04-05".
std::string ReportSpan(const ReportScope& scope);
std::string WriteTextColumns(const ReportTable& table);
// A cell as the text form writes it: a dash for no value.
std::string ReportCellText(const ReportCell& cell);
