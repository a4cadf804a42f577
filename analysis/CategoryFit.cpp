/*
 * Turns observed and expected counts into a chi-square, a p-value and a sentence about it.
 * FitCategories pools neighbouring categories from left to right and hands the statistic to
 * ChiSquareTail; with fewer than two bins the p-value stays empty, which FitVerdict words as too
 * few draws. LargestCountTail and SmallestCorrected allow for the extreme result having been
 * picked out of many.
 */
#include "analysis/CategoryFit.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <vector>

CategoryFit FitCategories(std::span<const int> observed, std::span<const double> expected)
{
    assert(observed.size() == expected.size() && "one expectation per category");
    struct Bin {
        double observed = 0;
        double expected = 0;
    };
    std::vector<Bin> bins;
    Bin open;
    CategoryFit fit;
    for (std::size_t category = 0; category < observed.size(); ++category) {
        fit.observations += observed[category];
        open.observed += observed[category];
        open.expected += expected[category];
        // A bin closes as soon as its expectation reaches 5: expectations 2, 4, 7, 3 give bins of
        // 6 and 10, because the trailing 3 joins the 7.
        if (open.expected >= kFewestExpectedInBin) {
            bins.push_back(open);
            open = {};
        }
    }
    // What is left at the end expects too little on its own and joins the last bin.
    if (open.expected > 0 || open.observed > 0) {
        // With no closed bin the leftovers form the only one, and the fit ends below without a
        // p-value.
        if (bins.empty()) {
            bins.push_back(open);
        } else {
            bins.back().observed += open.observed;
            bins.back().expected += open.expected;
        }
    }
    fit.bins = static_cast<int>(bins.size());
    if (fit.bins < 2)
        return fit;
    for (const Bin& bin : bins)
        fit.chiSquare += (bin.observed - bin.expected) * (bin.observed - bin.expected) / bin.expected;
    // One degree is lost because the expected counts share the observed total.
    fit.degreesOfFreedom = fit.bins - 1;
    fit.pValue = ChiSquareTail(fit.chiSquare, fit.degreesOfFreedom);
    return fit;
}

double ChiSquareTail(double chiSquare, int degreesOfFreedom)
{
    const boost::math::chi_squared distribution(degreesOfFreedom);
    // The complement computes the upper tail directly and keeps the digits that 1 - cdf would lose
    // when the tail is tiny.
    return boost::math::cdf(boost::math::complement(distribution, std::max(0.0, chiSquare)));
}

double LargestCountTail(int largest, int trials, double chance, int tested)
{
    if (largest <= 0 || trials <= 0)
        return 1;
    if (largest > trials)
        return 0;
    const boost::math::binomial_distribution<double> distribution(trials, chance);
    // The complement is strictly above its argument, so largest - 1 makes this the chance of a
    // count of largest or more.
    const double one = boost::math::cdf(boost::math::complement(distribution, largest - 1));
    // 1 - (1 - one)^tested, kept exact for tails far below the rounding of 1.
    return -std::expm1(tested * std::log1p(-one));
}

double SmallestCorrected(std::span<const double> pValues)
{
    if (pValues.empty())
        return 1;
    const double smallest = *std::min_element(pValues.begin(), pValues.end());
    // The product can exceed 1: a smallest value of 0.4 among five gives 2, which is capped.
    return std::min(1.0, smallest * static_cast<double>(pValues.size()));
}

std::string PValueText(double pValue)
{
    char text[32];
    if (pValue < 0.0001)
        return "< 0.0001";
    // Two significant digits are needed below 0.01, where two decimals would show 0.0012 as 0.00.
    std::snprintf(text, sizeof text, pValue < 0.01 ? "%.2g" : "%.2f", pValue);
    return text;
}

std::string FitVerdict(std::string_view subject, int draws, std::optional<double> pValue, std::string_view fairWords)
{
    std::string capital(subject);
    if (!capital.empty())
        capital.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(capital.front())));
    const std::string these = " of these " + std::to_string(draws) + (draws == 1 ? " draw" : " draws");
    if (!pValue)
        return (draws == 1 ? std::string("This one draw is") : "These " + std::to_string(draws) + " draws are")
               + " too few to weigh " + std::string(subject) + " against what " + std::string(fairWords) + ".";
    // Below 0.0001 PValueText supplies its own less-than sign, so the equals sign is left out.
    const std::string p = ": p " + std::string(*pValue < 0.0001 ? "" : "= ") + PValueText(*pValue) + ".";
    if (*pValue < 0.01)
        return capital + these + " departs from what " + std::string(fairWords) + p;
    if (*pValue < 0.05)
        return capital + these + " departs a little from what " + std::string(fairWords)
               + ", as one fair span in 20 does" + p;
    return capital + these + " is what " + std::string(fairWords) + p;
}
