#pragma once

#include "analysis/CategoryFit.h"
#include "history/DrawNumbers.h"

#include <span>
#include <vector>

// The sum of each draw's six numbers, counted in bins of a stated width, its mean and
// spread, against the exact distribution of the sum of six distinct numbers of 1..44
// in a fair draw. The layout is the report's.
constexpr int kLowestSum = 1 + 2 + 3 + 4 + 5 + 6;
constexpr int kHighestSum = 39 + 40 + 41 + 42 + 43 + 44;
// A fair draw's sum: six numbers of mean 22.5 and, drawn without replacement from 44,
// the variance 6 · (44² − 1)/12 · (44 − 6)/(44 − 1) = 855.
constexpr double kFairSumMean = 135;
constexpr double kFairSumVariance = 855;
constexpr int kDefaultSumBinWidth = 10;

// The chance of each sum kLowestSum..kHighestSum, by sum − kLowestSum: the sets of six
// with that sum, counted over the numbers and how many are chosen, over C(44, 6).
const std::vector<double>& FairSumChances();

struct SumBin {
    int lowest = 0; // the bin holds the sums lowest..highest
    int highest = 0;
    int draws = 0;
    double expected = 0;
};

struct DrawSums {
    int binWidth = kDefaultSumBinWidth;
    std::vector<SumBin> bins; // from the bin of kLowestSum to that of kHighestSum
    int draws = 0;
    double mean = 0;
    double spread = 0; // the standard deviation of the draws' sums
    CategoryFit fit;
};

// Bins start at multiples of binWidth (1..229): 20..29, 30..39, ... for 10.
DrawSums SumDraws(std::span<const DrawNumbers> draws, int binWidth);

int SumOf(const DrawNumbers& draw);
