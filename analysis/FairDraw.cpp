/*
 * Weighs a period's counts against a fair draw and puts the result into words. FairDrawMeaning
 * tests for no draws, then for too few, and only then reads the p-value, so the order of its
 * branches matters.
 */
#include "analysis/FairDraw.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <cmath>
#include <cstdio>

FairDrawFit FitFairDraw(std::span<const int, kHighestNumber + 1> counts, int draws)
{
    FairDrawFit fit;
    fit.draws = draws;
    fit.degreesOfFreedom = kFairDrawDegreesOfFreedom;
    // With no draws expected would be 0 and the sum would divide by it; the p-value stays at its
    // default of 1.
    if (draws <= 0)
        return fit;
    fit.expected = 6.0 * draws / kHighestNumber;
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        // For 110 draws expected is 15, so a count of 18 adds 9 / 15 = 0.6.
        const double deviation = counts[static_cast<std::size_t>(number)] - fit.expected;
        fit.chiSquare += deviation * deviation / fit.expected;
    }
    const boost::math::chi_squared distribution(fit.degreesOfFreedom);
    // The complement yields the upper tail directly, which keeps the precision that 1 - cdf loses
    // for tiny p-values.
    fit.pValue = boost::math::cdf(boost::math::complement(distribution, fit.chiSquare * kDistinctNumbersScale));
    return fit;
}

std::string FairDrawMeaning(const FairDrawFit& fit)
{
    char sentence[240];
    if (fit.draws <= 0) {
        std::snprintf(sentence, sizeof sentence, "No draws to weigh.");
    } else if (fit.expected < kFewestExpected) {
        // Up to 36 draws end here: 6 * 36 / 44 is about 4.9, while 37 draws give 5.05.
        std::snprintf(sentence, sizeof sentence,
                      "With %d draws each number is expected only %.1f times, too few for this test "
                      "to tell a fair draw from an unfair one.",
                      fit.draws, fit.expected);
    } else if (fit.pValue < 0.01) {
        std::snprintf(sentence, sizeof sentence,
                      "A fair draw gives counts this uneven less than once in 100 periods, "
                      "strong evidence that the numbers do not come up equally often.");
    } else if (fit.pValue < 0.05) {
        // Rounded down, a p-value of 0.049 reads 4; %.0f alone would print 5.
        std::snprintf(sentence, sizeof sentence,
                      "A fair draw gives counts this uneven in only %.0f of 100 periods, "
                      "a hint, not proof, that some numbers come up more often than others.",
                      std::floor(fit.pValue * 100));
    } else {
        std::snprintf(sentence, sizeof sentence,
                      "A fair draw gives counts at least this uneven in %.0f of 100 periods, "
                      "so nothing here suggests that the draw is unfair.",
                      std::floor(fit.pValue * 100));
    }
    return sentence;
}
