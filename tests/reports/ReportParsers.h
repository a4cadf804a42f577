#pragma once

#include "reports/ReportFormats.h"
#include "reports/ReportTable.h"

#include <map>
#include <string>
#include <vector>

// Reads a written report back with readers of its own: the text by its two-space
// column gaps, CSV with libcsv, JSON with Qt's JSON reader. Each cell comes back as no
// value, a number or a text, so a test can check that the figures survived the trip;
// the scope comes back by its field names (kind .. draws), from the text's title line,
// the CSV's report_ columns (which must agree in every row) or the JSON object's keys.
// A report's tests are left out: their sentences after the text's rows, their CSV
// columns, the JSON array "tests".
struct ParsedCell {
    enum class Kind { None, Number, Text } kind = Kind::None;
    double number = 0;
    std::string text;
};

struct ParsedReport {
    std::vector<std::string> columns;
    bool columnOrderKnown = true;              // a JSON object's keys come back sorted
    std::vector<std::vector<ParsedCell>> rows; // cells in the order of columns
    std::map<std::string, ParsedCell> scope;
    std::string error; // empty when the report parsed
};

ParsedReport ParseReport(const std::string& written, ReportFormat format);

// Empty when every parsed cell holds the table's figure (a fixed-point figure to its
// places) and the scope's fields its scope, otherwise a message naming the first
// cell or field that differs.
std::string DifferenceBetween(const ReportTable& table, const ParsedReport& parsed);
