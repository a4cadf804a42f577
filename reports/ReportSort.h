#pragma once

#include "reports/ReportTable.h"

#include <cstddef>

// Orders a report's rows by one column, for "hot and cold at a glance": the first
// column (the number, a date, a run length) from smallest up, any other from largest
// down (most drawn, longest since, newest date first). Cells without a value come
// last; rows that tie keep their order.
void SortReportRows(ReportTable& table, std::size_t column);
