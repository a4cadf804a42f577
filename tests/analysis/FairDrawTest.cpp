#include "analysis/FairDraw.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using Counts = std::array<int, kHighestNumber + 1>;

// The upper tail of the chi-square distribution with an odd number 2k + 1 of degrees
// of freedom, in closed form: erfc(sqrt(x/2)) + exp(-x/2) * sum over i = 1..k of
// (x/2)^(i - 1/2) / Gamma(i + 1/2). Written out here so the test does not lean on the
// library under test.
double OddTail(double x, int degreesOfFreedom)
{
    const double half = x / 2;
    double term = std::sqrt(half) / std::tgamma(1.5); // i = 1
    double sum = 0;
    for (int i = 1; 2 * i + 1 <= degreesOfFreedom; ++i) {
        sum += term;
        term *= half / (i + 0.5);
    }
    return std::erfc(std::sqrt(half)) + std::exp(-half) * sum;
}

Counts Filled(int value)
{
    Counts counts{};
    for (int number = kLowestNumber; number <= kHighestNumber; ++number)
        counts[static_cast<std::size_t>(number)] = value;
    return counts;
}

// 208 draws hold 1248 numbers: 28 numbers drawn 28 times and 16 drawn 29 times, the
// most even split there is, then pairs of the 28s pushed apart by +-spread.
Counts TwoYearsSpread(const std::vector<int>& spreads)
{
    Counts counts = Filled(28);
    for (int number = 29; number <= kHighestNumber; ++number)
        counts[static_cast<std::size_t>(number)] = 29;
    std::size_t number = 1;
    for (int spread : spreads) {
        counts[number] = 28 + spread;
        counts[number + 1] = 28 - spread;
        number += 2;
    }
    return counts;
}

struct HandWorked {
    const char* name;
    Counts counts;
    int draws;
    // By hand: chi-square = (sum of count^2) / expected - 6 * draws.
    double chiSquare;
    const char* meaningStart;
};

TEST(FairDraw, MatchesHandWorkedCases)
{
    Counts sixAlways{};
    for (int number = 1; number <= 6; ++number)
        sixAlways[static_cast<std::size_t>(number)] = 12;
    Counts halfYearEven = Filled(7);
    for (int number = 1; number <= 4; ++number)
        halfYearEven[static_cast<std::size_t>(number)] = 8;

    const HandWorked cases[] = {
        // 40 * 49 + 4 * 64 = 2216; 2216 * 44 / 312 - 312 = 20/39.
        {"EvenHalfYear", halfYearEven, 52, 20.0 / 39.0, "A fair draw gives counts at least this uneven in 100 of"},
        // 6 * 144 = 864; 864 * 44 / 72 - 72 = 456.
        {"SameSixEveryDrawOfSixWeeks", sixAlways, 12, 456.0, "With 12 draws each number is expected only 1.6 times"},
        // 35408 + 7 * 200 + 162 = 36970; 36970 * 44 / 1248 - 1248 = 55.4294872.
        {"TwoYearsSomewhatUneven", TwoYearsSpread({10, 10, 10, 10, 10, 10, 10, 9}), 208, 36970.0 * 44 / 1248 - 1248,
         "A fair draw gives counts this uneven in only 2 of 100 periods"},
        // 35408 + 8 * 288 = 37712; 37712 * 44 / 1248 - 1248 = 81.5897436.
        {"TwoYearsVeryUneven", TwoYearsSpread({12, 12, 12, 12, 12, 12, 12, 12}), 208, 37712.0 * 44 / 1248 - 1248,
         "A fair draw gives counts this uneven less than once in 100 periods"},
    };
    for (const auto& testCase : cases) {
        const auto fit = FitFairDraw(testCase.counts, testCase.draws);
        EXPECT_EQ(fit.draws, testCase.draws) << testCase.name;
        EXPECT_DOUBLE_EQ(fit.expected, 6.0 * testCase.draws / 44) << testCase.name;
        EXPECT_NEAR(fit.chiSquare, testCase.chiSquare, 1e-9) << testCase.name;
        EXPECT_EQ(fit.degreesOfFreedom, 43) << testCase.name;
        EXPECT_NEAR(fit.pValue, OddTail(testCase.chiSquare * 43 / 38, 43), 1e-12) << testCase.name;
        EXPECT_EQ(FairDrawMeaning(fit).rfind(testCase.meaningStart, 0), 0U)
            << testCase.name << ": " << FairDrawMeaning(fit);
    }
}

TEST(FairDraw, TheTailFormulaAgreesWithATabledQuantile)
{
    // The 5 % point of the chi-square distribution with 43 degrees of freedom is 59.304.
    EXPECT_NEAR(OddTail(59.304, 43), 0.05, 1e-4);
}

TEST(FairDraw, NoDrawsFitTriviallyWithoutDividingByZero)
{
    const auto fit = FitFairDraw(Filled(0), 0);
    EXPECT_EQ(fit.chiSquare, 0);
    EXPECT_EQ(fit.pValue, 1);
    EXPECT_EQ(FairDrawMeaning(fit), "No draws to weigh.");
}

} // namespace
