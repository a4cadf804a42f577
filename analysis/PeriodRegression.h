#pragma once

#include "history/DrawHistory.h"

#include <array>
#include <cstdint>
#include <optional>

// Whether a number was drawn in each of the newest 208 draws, and the least-squares
// line of those hits over each of the five periods, with its correlation, its rise
// per draw and the number's frequency. How the figures are written and where the
// lines stand on screen is the regression view's.

// Element i (1..208) is 1 when RecentDraws row i contains the number; element 0 is unused.
using HitSeries = std::array<std::uint8_t, DrawHistory::kRecentRows + 1>;
HitSeries HitSeriesOf(const DrawHistory& history, int number);

// The least-squares line of the hits y_k = hits[first + k - 1] against the
// positions x_k = k, k = 1..count.
struct PeriodRegression {
    int first = 0;
    int count = 0;
    double meanX = 0;
    double meanY = 0; // the number's frequency over the period
    double sumXY = 0;
    double sumXX = 0;
    double sumYY = 0;
    double slope = 0;
    double intercept = 0;
    double covariance = 0;
    double deviationX = 0;
    double deviationY = 0;
    double startValue = 0; // the line at x = 0
    double endValue = 0;   // the line at x = count
};

// The regression of TimePeriod 1..5 (rows 209 - PeriodDraws(period)..208); all zero for
// any other period.
PeriodRegression RegressionOf(const HitSeries& hits, int period);

// The correlation coefficient r; none when a deviation is 0.
std::optional<double> CorrelationOf(const PeriodRegression& regression);

// How much the line rises from one draw to the next.
double RisePerDraw(const PeriodRegression& regression);
