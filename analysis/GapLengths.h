#pragma once

#include "analysis/CategoryFit.h"
#include "history/DrawNumbers.h"

#include <span>
#include <vector>

// The gaps of all numbers pooled: every complete run of draws a number sat out between
// two of its drawings inside a stretch, counted by its length, against what a fair
// draw gives in a stretch of n draws, 44·(n − g − 1)·p²·q^g runs of length g with
// p = 6/44 and q = 1 − p. Runs cut off by the stretch's ends are not counted, on
// either side, so the expectation holds for a short stretch too. The layout is the
// report's.
struct GapLengths {
    int draws = 0;
    std::vector<int> runs;        // by length 0..draws − 2
    std::vector<double> expected; // what fair draws give of each
    int totalRuns = 0;
    double meanLength = 0; // of the runs seen
    double fairMeanLength = 0;
    CategoryFit fit; // of the lengths' shape: the expectation scaled to the runs seen
};

// The fair count of runs of `length` in a stretch of `draws` draws.
double FairGapRuns(int draws, int length);

GapLengths CountGaps(std::span<const DrawNumbers> draws);
