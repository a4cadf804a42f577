/*
 * Simulates histories of 208 draws and checks the p-values that the analysis functions give for
 * them. Fair histories must yield p-values spread evenly over 0..1, with few below 0.05; histories
 * with a planted bias must yield one below 0.01 from the statistic meant to notice it. Both tests
 * reach the statistics through one table, by index or by name. The generators have fixed seeds, so
 * a run repeats exactly with the same standard library, though another library's distributions may
 * draw other numbers.
 */
#include "analysis/BalanceCounts.h"
#include "analysis/CombinationCounts.h"
#include "analysis/ConsecutiveRuns.h"
#include "analysis/DecadeGroups.h"
#include "analysis/DrawRepeats.h"
#include "analysis/DrawSums.h"
#include "analysis/GapLengths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <vector>

namespace {

using Weights = std::array<double, kHighestNumber + 1>; // element 0 unused

Weights Even()
{
    // Element 0 keeps weight 0, so an index picked by weight is the drawn number itself and never
    // 0.
    Weights weights{};
    std::fill(weights.begin() + 1, weights.end(), 1.0);
    return weights;
}

// Six distinct numbers, each pick in proportion to the weights of those left.
DrawNumbers WeightedDraw(std::mt19937_64& random, Weights weights)
{
    DrawNumbers draw{};
    for (auto& place : draw) {
        std::discrete_distribution<int> pick(weights.begin(), weights.end());
        const int number = pick(random);
        place = static_cast<std::uint8_t>(number);
        // A weight of 0 rules the number out for the rest of this draw, and the distribution built
        // on the next turn shares the chances among those left. The weights are the function's own
        // copy, so the next draw starts with all numbers again.
        weights[static_cast<std::size_t>(number)] = 0;
    }
    std::sort(draw.begin(), draw.end());
    return draw;
}

std::vector<DrawNumbers> History(std::mt19937_64& random, int draws, const Weights& weights)
{
    std::vector<DrawNumbers> history;
    history.reserve(static_cast<std::size_t>(draws));
    for (int draw = 0; draw < draws; ++draw)
        history.push_back(WeightedDraw(random, weights));
    return history;
}

using PValueOf = std::function<std::optional<double>(const std::vector<DrawNumbers>&)>;

// The name is more than a label: loaded cases find their statistic by it, and the fair test
// chooses its bounds by it.
struct StatisticTest {
    const char* name;
    PValueOf pValue;
};

const std::vector<StatisticTest>& Tests()
{
    // Built once and kept, so indexes and iterators taken from separate calls all refer to the
    // same vector.
    static const std::vector<StatisticTest> tests = {
        {"Odd", [](const auto& draws) { return CountBalance(draws, BalanceSide::Odd).fit.pValue; }},
        {"Low", [](const auto& draws) { return CountBalance(draws, BalanceSide::Low).fit.pValue; }},
        {"Sums", [](const auto& draws) { return SumDraws(draws, kDefaultSumBinWidth).fit.pValue; }},
        {"Runs", [](const auto& draws) { return CountRuns(draws).fit.pValue; }},
        {"Groups", [](const auto& draws) { return CountDecades(draws).smallestCorrected; }},
        {"Repeats", [](const auto& draws) { return CountRepeats(draws).fit.pValue; }},
        {"Gaps", [](const auto& draws) { return CountGaps(draws).fit.pValue; }},
        {"Pairs",
         [](const auto& draws) { return std::optional(CountCombinations(draws, CombinationSize::Pairs).largestTail); }},
    };
    return tests;
}

// The largest distance between the p-values' distribution and the even one on 0..1.
double KolmogorovSmirnov(std::vector<double> pValues)
{
    std::sort(pValues.begin(), pValues.end());
    const double count = static_cast<double>(pValues.size());
    double largest = 0;
    // The p-values' distribution jumps from i/n to (i+1)/n at the i-th sorted value, so the
    // distance is taken on both sides of the jump. For 0.2 and 0.9 the distances are 0.3 and 0.2,
    // then 0.1 and 0.4, which gives 0.4.
    for (std::size_t i = 0; i < pValues.size(); ++i)
        largest = std::max(
            {largest, (static_cast<double>(i) + 1) / count - pValues[i], pValues[i] - static_cast<double>(i) / count});
    return largest;
}

TEST(Calibration, FairHistoriesGiveEvenlySpreadPValues)
{
    constexpr int kHistories = 1000;
    constexpr int kDraws = 208;
    std::mt19937_64 random(20261229);
    std::vector<std::vector<double>> pValues(Tests().size());
    for (int history = 0; history < kHistories; ++history) {
        const auto draws = History(random, kDraws, Even());
        // All statistics judge the same history, and pValues has the same order as Tests().
        for (std::size_t test = 0; test < Tests().size(); ++test) {
            const auto p = Tests()[test].pValue(draws);
            // Ends the whole test when a p-value is missing, so each list read below holds exactly
            // kHistories values.
            ASSERT_TRUE(p.has_value()) << Tests()[test].name;
            pValues[test].push_back(*p);
        }
    }
    for (std::size_t test = 0; test < Tests().size(); ++test) {
        const auto& values = pValues[test];
        // About 50 of 1000 fair p-values should fall below 0.05, give or take 7; the bound below
        // fails at 80, more than four such deviations away.
        const double falseAlarms =
            static_cast<double>(std::count_if(values.begin(), values.end(), [](double p) { return p < 0.05; }))
            / kHistories;
        const double distance = KolmogorovSmirnov(values);
        // The smallest of the decades' p-values and the most frequent pair's tail are
        // corrected for how many were tested, conservative by design: their fair
        // p-values lean to 1, so only their false alarms are bounded.
        const std::string name = Tests()[test].name;
        if (name != "Pairs" && name != "Groups") {
            // For 1000 evenly spread values the distance exceeds about 0.043 only one time in
            // twenty, so 0.08 leaves room for p-values that are only nearly even.
            EXPECT_LT(distance, 0.08) << Tests()[test].name << ": Kolmogorov-Smirnov distance " << distance;
        }
        EXPECT_LT(falseAlarms, 0.08) << Tests()[test].name << ": p < 0.05 in " << falseAlarms;
        std::printf("%-8s KS distance %.3f, p < 0.05 in %.3f of %d fair histories\n", Tests()[test].name, distance,
                    falseAlarms, kHistories);
    }
}

TEST(Calibration, LoadedHistoriesGiveSmallPValues)
{
    struct Loaded {
        const char* test;
        std::function<std::vector<DrawNumbers>(std::mt19937_64&)> history;
    };
    // Turns a rule from number to weight into a generator of histories. The rule is captured by
    // copy because the generator is called long after this lambda has returned.
    const auto weighted = [](auto weightOf) {
        return [weightOf](std::mt19937_64& random) {
            Weights weights = Even();
            for (int number = kLowestNumber; number <= kHighestNumber; ++number)
                weights[static_cast<std::size_t>(number)] = weightOf(number);
            return History(random, 208, weights);
        };
    };
    // Weights are relative: at 1.6 against 1.0, a given odd number is 1.6 times as likely to be
    // picked next as a given even one still left.
    const Loaded cases[] = {
        {"Odd", weighted([](int number) { return number % 2 == 1 ? 1.6 : 1.0; })},
        {"Low", weighted([](int number) { return number <= 22 ? 1.6 : 1.0; })},
        {"Sums", weighted([](int number) { return number <= 11 ? 1.8 : 1.0; })},
        {"Groups", weighted([](int number) { return number >= 40 ? 2.0 : 1.0; })},
        {"Runs",
         [](std::mt19937_64& random) {
             auto draws = History(random, 208, Even());
             // Every third draw holds 20 and 21.
             for (std::size_t draw = 0; draw < draws.size(); draw += 3)
                 draws[draw] = {3, 11, 20, 21, 33, 40};
             return draws;
         }},
        {"Repeats",
         [](std::mt19937_64& random) {
             // The copies land on draws 1, 5, ... 205, 52 in all. Starting at 1 gives the first a
             // draw before it, and no copied draw is itself a copy.
             auto draws = History(random, 208, Even());
             // Every fourth draw repeats the draw before.
             for (std::size_t draw = 1; draw < draws.size(); draw += 4)
                 draws[draw] = draws[draw - 1];
             return draws;
         }},
        {"Gaps",
         [](std::mt19937_64& random) {
             // Ten numbers drawn every seventh draw, a rhythm a fair draw has not.
             auto draws = History(random, 208, Even());
             // The two sets share no number and their draws never coincide (0, 7, ... 203 and 3,
             // 10, ... 206), so each planted number returns after seven draws at the latest.
             for (std::size_t draw = 0; draw < draws.size(); draw += 7)
                 draws[draw] = {2, 9, 16, 23, 30, 37};
             for (std::size_t draw = 3; draw < draws.size(); draw += 7)
                 draws[draw] = {5, 12, 19, 26, 33, 40};
             return draws;
         }},
        {"Pairs",
         [](std::mt19937_64& random) {
             // Draws 0, 10, ... 200 are replaced, so 7 and 8 meet at least 21 times, as do the
             // other pairs of that planted draw.
             auto draws = History(random, 208, Even());
             // One draw in ten holds 7 and 8 together.
             for (std::size_t draw = 0; draw < draws.size(); draw += 10)
                 draws[draw] = {1, 7, 8, 15, 29, 36};
             return draws;
         }},
    };
    // One generator serves the cases in turn, so adding, removing or moving a case changes the
    // histories of those after it.
    std::mt19937_64 random(7);
    for (const Loaded& loaded : cases) {
        const auto test = std::find_if(Tests().begin(), Tests().end(), [&](const StatisticTest& candidate) {
            // Compared as std::string, since == on two const char* would compare addresses.
            return std::string(candidate.name) == loaded.test;
        });
        ASSERT_NE(test, Tests().end()) << loaded.test;
        const auto p = test->pValue(loaded.history(random));
        ASSERT_TRUE(p.has_value()) << loaded.test;
        EXPECT_LT(*p, 0.01) << loaded.test;
    }
}

} // namespace
