#pragma once

#include "history/DrawHistory.h"

#include <vector>

// The running trend of a number over up to 600 draws from a chosen first draw: a
// level that falls 6.33 for every draw that holds the number and rises 1 for every
// draw that does not (so on a screen, where y grows downward, the line climbs with
// every drawing), and the stretch of draws it covers. The grid, the texts and where
// the line is cut are the trend graph's.
struct TrendSeries {
    static constexpr int kMaxDraws = 600;
    // Exactly -6.33, not -38/6: a number drawn at its expected rate of 6 in 44 keeps
    // the level nearly constant (6 * -6.33 + 38 * 1.0 = 0.02 per 44 draws).
    static constexpr double kHitStep = -6.33;
    static constexpr double kMissStep = 1.0;

    int firstDraw = 0;
    int lastDraw = 0;       // the newest graphed draw
    int followingDraws = 0; // the draws from firstDraw to the newest, graphed or not
    // The whole part of the level after each graphed draw, the first draw first.
    std::vector<int> levels;
};

// The level starts at `origin` before the first draw; firstDraw is a recorded draw.
TrendSeries TrendOf(const DrawHistory& history, int firstDraw, int number, double origin);
