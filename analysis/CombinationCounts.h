#pragma once

#include "history/DrawNumbers.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// How often every pair (946 of them) or triple (13,244) of numbers came up together,
// what a fair draw expects of each, C(42,4)/C(44,6) of the draws for a pair and
// C(41,3)/C(44,6) for a triple, and how likely the most frequent one's count is for the
// largest of that many fair counts. Which are listed, and how, is the report's.
enum class CombinationSize : std::uint8_t { Pairs = 2, Triples = 3 };

struct Combination {
    std::array<int, 3> numbers{}; // ascending; the third is 0 for a pair
    int count = 0;
};

struct CombinationCounts {
    CombinationSize size = CombinationSize::Pairs;
    int draws = 0;
    double expected = 0;     // every combination's fair count
    std::vector<int> counts; // by CombinationRank
    double largestTail = 1;  // the chance that the largest of the fair counts reaches the largest seen
};

// 946 or 13,244.
int CombinationsOf(CombinationSize size);
// The chance that one fair draw holds a given pair (15/946) or triple (20/13,244).
double FairCombinationChance(CombinationSize size);
// The place of an ascending pair or triple among all of its size, 0 up.
int CombinationRank(std::span<const int> numbers);

CombinationCounts CountCombinations(std::span<const DrawNumbers> draws, CombinationSize size);

// Every combination, the most frequent first; equal counts in ascending order of numbers.
std::vector<Combination> RankedCombinations(const CombinationCounts& counts);
