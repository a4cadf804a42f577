#pragma once

#include "reports/ReportScope.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

// A report's figures: named columns and rows of cells, and what they cover, written
// out by ReportFormats.
// A cell is a whole number, a fixed-point figure with its places after the point, a
// text, or no value (a figure the analysis leaves undefined, shown as a dash).
struct FixedPoint {
    double value = 0;
    int places = 0;
};
struct NoValue {};
using ReportCell = std::variant<NoValue, std::int64_t, FixedPoint, std::string>;

struct ReportTable {
    std::vector<std::string> columns;
    std::vector<std::vector<ReportCell>> rows; // every row holds one cell per column
    ReportScope scope;
};
