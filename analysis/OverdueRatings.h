#pragma once

#include "history/DrawHistory.h"

#include <array>

// How overdue each number is: a score from its drawing frequency in five segments of
// the newest 208 draws, the newer segments weighing more, and the scores rated on a
// chart of a given height in steps of 4 pixels. The rating scale's labels and the
// bars are the overdue view's.

using OverdueScoreTable = std::array<double, kHighestNumber + 1>; // element 0 unused

// Sum over the segments p = 1..5 (the draws of period p that period p + 1 leaves out) of
// p * (6/44 - c / half the draws of p), where c is the number of the segment's draws that
// contain the number.
OverdueScoreTable OverdueScores(const DrawHistory& history);

// The scores shifted so that the lowest is 0, the vertical scale in pixels per score
// unit and the bar height of each number, a multiple of 4 pixels.
struct OverdueRatings {
    OverdueScoreTable shifted{};
    int scale = 1;
    std::array<int, kHighestNumber + 1> heights{};
};
OverdueRatings RateScores(const OverdueScoreTable& scores, int fullHeight);

// The chart the ratings are read on: 331 pixels high, a rating step of 0..10 every 33
// pixels, so a bar of height h rates h / 33.
constexpr int kOverdueChartHeight = 331;
constexpr int kOverdueRatingPitch = 33;
constexpr int kOverdueRatingSteps = 10;
