#pragma once

#include "history/DrawNumbers.h"

#include <cstdint>
#include <span>
#include <string>

// How well one period's counts fit a fair draw, in which every number has the same
// chance: Pearson's chi-square against equal expected counts and its p-value. The
// counting of the period is left to the caller; this only weighs the counts.
struct FairDrawFit {
    int draws = 0;
    double expected = 0;  // the count every number has in a fair draw: 6 * draws / 44
    double chiSquare = 0; // sum over the numbers of (count - expected)^2 / expected
    int degreesOfFreedom = 0;
    double pValue = 1; // the chance that a fair draw gives counts at least this uneven
};

// The 44 counts sum to 6 * draws, which leaves 43 degrees of freedom. A draw's six
// numbers are distinct, so a count varies less than in 6 * draws independent picks:
// a fair draw's chi-square averages 38, not 43. The p-value therefore reads
// chiSquare * 43 / 38 against the chi-square distribution with 43 degrees of freedom.
constexpr int kFairDrawDegreesOfFreedom = kHighestNumber - 1;
constexpr double kDistinctNumbersScale = 43.0 / 38.0;

// counts: element n (1..44) is the number of the period's draws that hold n; element 0
// is ignored. draws: how many draws the period holds; a period of none fits trivially.
FairDrawFit FitFairDraw(std::span<const int, kHighestNumber + 1> counts, int draws);

// Below this expected count the chi-square is too coarse to tell fair from unfair.
constexpr double kFewestExpected = 5.0;

// One plain sentence that says what the fit means.
std::string FairDrawMeaning(const FairDrawFit& fit);
