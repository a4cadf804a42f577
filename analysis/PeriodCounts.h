#pragma once

#include "analysis/DrawCountTable.h"
#include "history/DrawHistory.h"

// How often each number was drawn in one of the five periods that end at the newest
// draw (the frequency analyzer's bars). The period titles and the chart's scale are
// the view's.

// How many draws of RecentDraws rows 209 - PeriodDraws(period)..208 contain each number;
// all zero for a period outside 1..5.
DrawCountTable PeriodCounts(const DrawHistory& history, int period);
