#pragma once

#include "reports/ReportScope.h"

#include <cmath>
#include <cstdint>
#include <optional>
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

// A figure that is not finite has no value to write either.
inline bool HoldsNoValue(const ReportCell& cell)
{
    const auto* figure = std::get_if<FixedPoint>(&cell);
    return std::holds_alternative<NoValue>(cell) || (figure != nullptr && !std::isfinite(figure->value));
}

// A test of the figures against a fair draw: its name ("odd"), its p-value, none when
// the draws are too few, and the sentence that says what it means.
struct ReportFinding {
    std::string name;
    std::optional<double> pValue;
    std::string meaning;
};

struct ReportTable {
    std::vector<std::string> columns;
    std::vector<std::vector<ReportCell>> rows; // every row holds one cell per column
    ReportScope scope;
    std::vector<ReportFinding> findings;
};
