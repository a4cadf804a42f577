#pragma once

#include "reports/ReportFormats.h"
#include "reports/ReportTable.h"

#include <string>
#include <vector>

// Reads a written report back with readers of its own: the text by its two-space
// column gaps, CSV with libcsv, JSON with Qt's JSON reader. Each cell comes back as no
// value, a number or a text, so a test can check that the figures survived the trip.
struct ParsedCell {
    enum class Kind { None, Number, Text } kind = Kind::None;
    double number = 0;
    std::string text;
};

struct ParsedReport {
    std::vector<std::string> columns;
    bool columnOrderKnown = true; // a JSON object's keys come back sorted
    std::vector<std::vector<ParsedCell>> rows; // cells in the order of columns
    std::string error; // empty when the report parsed
};

ParsedReport ParseReport(const std::string& written, ReportFormat format);

// Empty when every parsed cell holds the table's figure (a fixed-point figure to its
// places), otherwise a message naming the first cell that differs.
std::string DifferenceBetween(const ReportTable& table, const ParsedReport& parsed);
