/*
 * Checks the 0/1 series of a number's drawings and the regression line fitted to its last stretch.
 */
#include "analysis/PeriodRegression.h"
#include "support/ChartFixtures.h"

#include <gtest/gtest.h>

namespace {

using namespace ChartFixtures;

TEST(PeriodRegression, HitSeriesAndRegressionFields)
{
    const auto hits = HitSeriesOf(MarkedEnds(), 7);
    EXPECT_EQ(hits[0], 0);
    EXPECT_EQ(hits[1], 1);
    EXPECT_EQ(hits[2], 0);
    EXPECT_EQ(hits[208], 1);
    const PeriodRegression r = RegressionOf(hits, 4);
    // Period 4 spans 26 draws: 208 - 26 + 1 = 183.
    EXPECT_EQ(r.first, 183);
    EXPECT_EQ(r.count, 26);
    EXPECT_DOUBLE_EQ(r.meanX, 13.5);
    EXPECT_DOUBLE_EQ(r.meanY, 1.0 / 26);
    EXPECT_DOUBLE_EQ(r.sumXX, 26.0 * (26 * 26 - 1) / 12);
    // The single hit is at x = 26, which is 12.5 above the mean.
    EXPECT_NEAR(r.slope, 12.5 / r.sumXX, 1e-15);
    EXPECT_NEAR(r.endValue - r.startValue, 26 * r.slope, 1e-12);
}

} // namespace
