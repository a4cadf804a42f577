#pragma once

#include "history/DrawHistory.h"

#include <array>
#include <optional>

// Each number's record over a stretch of draws: how many draws held it, the last one
// that did (before the stretch, when the stretch never held it, so a cold number shows
// how cold it is), how many draws came after that one up to the stretch's end, and the
// gaps between its drawings in the stretch (the draws it sat out between one drawing
// and the next). What a fair draw would
// give and how the figures are laid out are the numbers report's.
struct NumberRecord {
    int drawn = 0;
    std::optional<int> lastDrawn; // draw index, none when no draw up to the stretch's end held it
    std::optional<int> drawsSince;
    std::optional<int> longestGap; // none with fewer than two drawings
    std::optional<double> meanGap;
};

using NumberRecords = std::array<NumberRecord, kHighestNumber + 1>; // element 0 unused

// The records over draws firstDraw..lastDraw, both recorded draws.
NumberRecords NumberRecordsOf(const DrawHistory& history, int firstDraw, int lastDraw);
