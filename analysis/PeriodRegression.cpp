/*
 * Turns a number's recent draws into hits of 0 or 1 and fits a line to one period of them. The
 * result of RegressionOf feeds CorrelationOf and RisePerDraw; the latter divides by the count, so
 * it needs the result of a period in 1..5.
 */
#include "analysis/PeriodRegression.h"

#include "history/Period.h"

#include <cmath>

HitSeries HitSeriesOf(const DrawHistory& history, int number)
{
    HitSeries hits{};
    const auto& recent = history.RecentDraws();
    for (int row = 1; row <= DrawHistory::kRecentRows; ++row) {
        if (Contains(recent[static_cast<std::size_t>(row)], number))
            hits[static_cast<std::size_t>(row)] = 1;
    }
    return hits;
}

PeriodRegression RegressionOf(const HitSeries& hits, int period)
{
    PeriodRegression r;
    if (period < kFirstPeriod || period > kLastRecentPeriod)
        return r;
    r.count = PeriodDraws(period);
    // The period ends at the newest row, 208.
    r.first = DrawHistory::kRecentRows + 1 - r.count;
    // Maps position k to its row: for a count of 26, first is 183, so k = 1 reads row 183 and k =
    // 26 row 208.
    const auto hit = [&](int k) { return static_cast<double>(hits[static_cast<std::size_t>(r.first + k - 1)]); };
    double sumX = 0;
    double sumY = 0;
    for (int k = 1; k <= r.count; ++k) {
        sumX += k;
        sumY += hit(k);
    }
    r.meanX = sumX / r.count;
    r.meanY = sumY / r.count;
    // A second pass, because the deviations need the finished means.
    for (int k = 1; k <= r.count; ++k) {
        const double dx = k - r.meanX;
        const double dy = hit(k) - r.meanY;
        r.sumXY += dx * dy;
        r.sumXX += dx * dx;
        r.sumYY += dy * dy;
    }
    r.slope = r.sumXY / r.sumXX;
    r.intercept = r.meanY - r.slope * r.meanX;
    r.covariance = r.sumXY / r.count;
    r.deviationX = std::sqrt(r.sumXX / r.count);
    r.deviationY = std::sqrt(r.sumYY / r.count);
    r.startValue = r.intercept;
    r.endValue = r.count * r.slope + r.intercept;
    return r;
}

std::optional<double> CorrelationOf(const PeriodRegression& regression)
{
    // A number drawn in none or in all of the period's draws has no spread, and the quotient would
    // be 0 / 0.
    if (regression.deviationX == 0 || regression.deviationY == 0)
        return std::nullopt;
    return regression.covariance / regression.deviationX / regression.deviationY;
}

double RisePerDraw(const PeriodRegression& regression)
{
    // The two values lie count positions apart, so this equals the slope up to rounding.
    return (regression.endValue - regression.startValue) / regression.count;
}
