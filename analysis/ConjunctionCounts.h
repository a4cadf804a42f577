#pragma once

#include "analysis/DrawCountTable.h"
#include "history/DrawHistory.h"

// How often every number was drawn together with the tested number in one of the
// five periods that end at the newest draw (the conjunction analyzer's bars and its
// "Drawn: n Times"). Which column a click chooses is the view's.
struct ConjunctionCounts {
    DrawCountTable together{}; // the tested number's own element is 0
    int drawn = 0;             // how many draws of the period contain the tested number
};

// Over RecentDraws rows 209 - PeriodDraws(period)..208; all zero for a period outside 1..5.
ConjunctionCounts ConjunctionCountsOf(const DrawHistory& history, int period, int tested);
