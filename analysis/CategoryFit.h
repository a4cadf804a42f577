#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// How well counts in categories fit what a fair draw expects of them: Pearson's
// chi-square over the categories, neighbours pooled until each expects at least
// kFewestExpectedInBin, and its p-value; and the one plain sentence that says what a
// p-value means. Which categories are counted is each analysis's own.
struct CategoryFit {
    int observations = 0; // the sum of the observed counts
    int bins = 0;         // the categories left after pooling
    double chiSquare = 0;
    int degreesOfFreedom = 0;
    std::optional<double> pValue; // none when fewer than two bins are left to compare
};

// The chi-square approximation holds once every pooled bin expects this many.
constexpr double kFewestExpectedInBin = 5.0;

// observed[i] against expected[i], both in the order of the categories, which are
// pooled only with their neighbours. The expected counts sum to the observed ones.
CategoryFit FitCategories(std::span<const int> observed, std::span<const double> expected);

// The upper tail of the chi-square distribution.
double ChiSquareTail(double chiSquare, int degreesOfFreedom);

// The chance that the largest of `tested` counts, each binomial over `trials` with
// `chance`, reaches `largest`, as if they were independent (Šidák's correction of one
// count's exact tail): the fair question to ask of the most frequent of many.
double LargestCountTail(int largest, int trials, double chance, int tested);

// The smallest of several p-values, corrected for how many were tested (Holm's first
// step, which is Bonferroni's).
double SmallestCorrected(std::span<const double> pValues);

// "The odd/even split of these 208 draws is what a fair draw gives: p = 0.41."
// `subject` is lower-case ("the odd/even split"), `fairWords` what it is weighed
// against ("a fair draw gives"). Without a p-value the draws are too few to tell.
std::string FitVerdict(std::string_view subject, int draws, std::optional<double> pValue,
                       std::string_view fairWords = "a fair draw gives");

// "0.41", "0.0012", "< 0.0001": a p-value as the verdicts write it.
std::string PValueText(double pValue);
