#pragma once

#include "analysis/DrawCountTable.h"
#include "history/DrawHistory.h"

// How often each number was drawn from the first draw up to a chosen one (the
// frequency chart's bars). Choosing the draw and its date texts is left to the date
// selector, the scale to the chart.

// How many of the draws 0..lastDraw contain each number; lastDraw is a recorded draw.
DrawCountTable CountsToDate(const DrawHistory& history, int lastDraw);
