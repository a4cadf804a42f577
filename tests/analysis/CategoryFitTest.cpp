#include "analysis/CategoryFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(CategoryFit, PoolsNeighboursUntilEachExpectsFive)
{
    struct Case {
        const char* name;
        std::vector<int> observed;
        std::vector<double> expected;
        int bins;
        double chiSquare; // by hand over the pooled bins
    };
    const Case cases[] = {
        // Nothing to pool: (12-10)^2/10 + (8-10)^2/10 = 0.8.
        {"TwoFullBins", {12, 8}, {10, 10}, 2, 0.8},
        // 1 + 2 + 3 = 6 pooled against 6, then 10 against 10, then 4 + 1 against 5: 0.
        {"SmallEndsPooledInward", {1, 2, 3, 10, 4, 1}, {2, 2, 2, 10, 3, 2}, 3, 0},
        // The tail's 1 left over joins the last bin: (6-5)^2/5 + (9-6)^2/6 = 0.2 + 1.5.
        {"LeftoverJoinsTheLastBin", {6, 8, 1}, {5, 5, 1}, 2, 0.2 + 1.5},
    };
    for (const Case& testCase : cases) {
        const CategoryFit fit = FitCategories(testCase.observed, testCase.expected);
        EXPECT_EQ(fit.bins, testCase.bins) << testCase.name;
        EXPECT_NEAR(fit.chiSquare, testCase.chiSquare, 1e-12) << testCase.name;
        EXPECT_EQ(fit.degreesOfFreedom, testCase.bins - 1) << testCase.name;
        ASSERT_TRUE(fit.pValue.has_value()) << testCase.name;
        // With 1 and 2 degrees of freedom the tail is erfc(sqrt(x/2)) and exp(-x/2).
        const double tail =
            fit.degreesOfFreedom == 1 ? std::erfc(std::sqrt(fit.chiSquare / 2)) : std::exp(-fit.chiSquare / 2);
        EXPECT_NEAR(*fit.pValue, tail, 1e-12) << testCase.name;
    }
}

TEST(CategoryFit, TooFewToFillTwoBinsHasNoPValue)
{
    const std::vector<int> observed{1, 2, 1};
    const std::vector<double> expected{1.5, 1, 1.5};
    const CategoryFit fit = FitCategories(observed, expected);
    EXPECT_EQ(fit.bins, 1);
    EXPECT_FALSE(fit.pValue.has_value());
    EXPECT_EQ(FitVerdict("the odd/even split", 4, fit.pValue),
              "These 4 draws are too few to weigh the odd/even split against what a fair draw gives.");
}

TEST(CategoryFit, VerdictsSayWhatThePValueMeans)
{
    struct Case {
        double pValue;
        const char* verdict;
    };
    const Case cases[] = {
        {0.41, "The odd/even split of these 208 draws is what a fair draw gives: p = 0.41."},
        {0.031,
         "The odd/even split of these 208 draws departs a little from what a fair draw gives, as one fair "
         "span in 20 does: p = 0.03."},
        {0.0012, "The odd/even split of these 208 draws departs from what a fair draw gives: p = 0.0012."},
        {1e-9, "The odd/even split of these 208 draws departs from what a fair draw gives: p < 0.0001."},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(FitVerdict("the odd/even split", 208, testCase.pValue), testCase.verdict) << testCase.pValue;
}

TEST(CategoryFit, TheLargestOfSeveralCountsIsWeighedForHowManyThereAre)
{
    // Two draws at one half: a count of 2 has the chance 1/4; the largest of two such
    // counts reaches 2 with 1 - (3/4)^2.
    EXPECT_NEAR(LargestCountTail(2, 2, 0.5, 1), 0.25, 1e-12);
    EXPECT_NEAR(LargestCountTail(2, 2, 0.5, 2), 1 - 0.75 * 0.75, 1e-12);
    EXPECT_EQ(LargestCountTail(0, 10, 0.1, 946), 1);
    EXPECT_EQ(LargestCountTail(11, 10, 0.1, 946), 0);
    // Far in the tail the correction stays exact: 946 · 0.5^40, not a rounded 0.
    EXPECT_NEAR(LargestCountTail(40, 40, 0.5, 946) / (946 * std::pow(0.5, 40)), 1, 1e-9);
    const std::vector<double> pValues{0.2, 0.01, 0.5};
    EXPECT_NEAR(SmallestCorrected(pValues), 0.03, 1e-15);
}

} // namespace
