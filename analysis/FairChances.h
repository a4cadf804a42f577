#pragma once

#include "history/DrawNumbers.h"

#include <array>

// The chances a fair draw gives: six distinct numbers of 1..44, every set of six as
// likely as any other. What is counted against them is each analysis's own.

constexpr int kDrawnNumbers = 6;

// The binomial coefficient C(n, k) as a real number; 0 outside 0 <= k <= n.
double Choose(int n, int k);

// The chance that a fair draw holds exactly `drawn` of the `groupSize` numbers of a
// group: the hypergeometric C(s, k)·C(44 − s, 6 − k)/C(44, 6).
double FairGroupChance(int groupSize, int drawn);

// Draws counted by how many numbers of something (a group, the draw before) they hold.
using DrawnCounts = std::array<int, kDrawnNumbers + 1>;
using DrawnExpectation = std::array<double, kDrawnNumbers + 1>;

// What `draws` fair draws give of each count 0..6 for a group of `groupSize` numbers.
DrawnExpectation FairGroupCounts(int groupSize, int draws);
