/*
 * Computes binomial coefficients in floating point and derives from them the hypergeometric
 * chances and the expected counts of fair draws.
 */
#include "analysis/FairChances.h"

double Choose(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    double ways = 1;
    // Multiplying before dividing keeps each step a whole binomial coefficient: C(5, 2) goes 1, 4,
    // 10.
    for (int i = 1; i <= k; ++i)
        ways = ways * (n - k + i) / i;
    return ways;
}

double FairGroupChance(int groupSize, int drawn)
{
    return Choose(groupSize, drawn) * Choose(kHighestNumber - groupSize, kDrawnNumbers - drawn)
           / Choose(kHighestNumber, kDrawnNumbers);
}

DrawnExpectation FairGroupCounts(int groupSize, int draws)
{
    DrawnExpectation expected{};
    for (int drawn = 0; drawn <= kDrawnNumbers; ++drawn)
        expected[static_cast<std::size_t>(drawn)] = draws * FairGroupChance(groupSize, drawn);
    return expected;
}
