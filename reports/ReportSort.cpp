/*
 * Sorts a table's rows in place by one column, with a comparison that deals with missing values
 * first and leaves the rest to Before.
 */
#include "reports/ReportSort.h"

#include <algorithm>
#include <cmath>

namespace {

// Whole numbers and fixed-point figures compare by value, texts (dates) as written.
bool Before(const ReportCell& one, const ReportCell& other)
{
    const auto figure = [](const ReportCell& cell) {
        if (const auto* whole = std::get_if<std::int64_t>(&cell))
            return static_cast<double>(*whole);
        return std::get<FixedPoint>(cell).value;
    };
    // Both cells must be texts if one is: std::get throws on a mixed pair, as it would on a cell
    // without a value.
    if (std::holds_alternative<std::string>(one) || std::holds_alternative<std::string>(other))
        return std::get<std::string>(one) < std::get<std::string>(other);
    return figure(one) < figure(other);
}

} // namespace

void SortReportRows(ReportTable& table, std::size_t column)
{
    const bool largestFirst = column > 0;
    std::stable_sort(table.rows.begin(), table.rows.end(),
                     [column, largestFirst](const std::vector<ReportCell>& one, const std::vector<ReportCell>& other) {
                         const ReportCell& a = one[column];
                         const ReportCell& b = other[column];
                         const bool aNone = HoldsNoValue(a);
                         const bool bNone = HoldsNoValue(b);
                         // Decided before the direction, so these cells come last either way; two
                         // of them tie.
                         if (aNone || bNone)
                             return !aNone && bNone;
                         // Swapping the arguments reverses the order and still gives false for
                         // equal cells, which stable_sort requires; negating the result would not.
                         return largestFirst ? Before(b, a) : Before(a, b);
                     });
}
