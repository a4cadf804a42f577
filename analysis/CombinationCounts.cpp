#include "analysis/CombinationCounts.h"

#include "analysis/CategoryFit.h"
#include "analysis/FairChances.h"

#include <algorithm>
#include <cassert>

int CombinationsOf(CombinationSize size)
{
    return static_cast<int>(Choose(kHighestNumber, static_cast<int>(size)));
}

double FairCombinationChance(CombinationSize size)
{
    const int members = static_cast<int>(size);
    return Choose(kHighestNumber - members, kDrawnNumbers - members) / Choose(kHighestNumber, kDrawnNumbers);
}

int CombinationRank(std::span<const int> numbers)
{
    // The combinatorial number system: an ascending set of numbers 1..44 of size m is
    // the sum over its places i of C(number_i - 1, i + 1), which orders the sets by
    // their largest number first.
    int rank = 0;
    for (std::size_t place = 0; place < numbers.size(); ++place)
        rank += static_cast<int>(Choose(numbers[place] - 1, static_cast<int>(place) + 1));
    return rank;
}

namespace {

// The ranks of the combinations one draw holds, by the positions of its numbers: C(6,2)
// pairs or C(6,3) triples, looked up instead of summed per draw.
struct RankTable {
    // binomial[n][k] for n up to 43 and k up to 3, exact in integers.
    std::array<std::array<int, 4>, kHighestNumber> binomial{};
    RankTable()
    {
        for (int n = 0; n < kHighestNumber; ++n) {
            for (int k = 0; k <= 3; ++k)
                binomial[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = static_cast<int>(Choose(n, k));
        }
    }
};

} // namespace

CombinationCounts CountCombinations(std::span<const DrawNumbers> draws, CombinationSize size)
{
    static const RankTable table;
    const auto& c = table.binomial;
    CombinationCounts counts;
    counts.size = size;
    counts.draws = static_cast<int>(draws.size());
    counts.expected = counts.draws * FairCombinationChance(size);
    counts.counts.assign(static_cast<std::size_t>(CombinationsOf(size)), 0);
    for (const DrawNumbers& draw : draws) {
        for (std::size_t b = 1; b < draw.size(); ++b) {
            for (std::size_t a = 0; a < b; ++a) {
                const int pairRank = c[draw[a] - 1U][1] + c[draw[b] - 1U][2];
                if (size == CombinationSize::Pairs) {
                    ++counts.counts[static_cast<std::size_t>(pairRank)];
                    continue;
                }
                for (std::size_t third = b + 1; third < draw.size(); ++third)
                    ++counts.counts[static_cast<std::size_t>(pairRank)
                                    + static_cast<std::size_t>(c[draw[third] - 1U][3])];
            }
        }
    }
    const int largest = counts.counts.empty() ? 0 : *std::max_element(counts.counts.begin(), counts.counts.end());
    counts.largestTail =
        LargestCountTail(largest, counts.draws, FairCombinationChance(size), static_cast<int>(counts.counts.size()));
    return counts;
}

std::vector<Combination> RankedCombinations(const CombinationCounts& counts)
{
    std::vector<Combination> ranked;
    ranked.reserve(counts.counts.size());
    const int members = static_cast<int>(counts.size);
    std::array<int, 3> numbers{};
    // Every ascending set of numbers, in lexicographic order.
    const auto visit = [&](auto&& self, int place, int from) -> void {
        if (place == members) {
            ranked.push_back({numbers, counts.counts[static_cast<std::size_t>(CombinationRank(
                                           std::span(numbers).first(static_cast<std::size_t>(members))))]});
            return;
        }
        for (int number = from; number <= kHighestNumber; ++number) {
            numbers[static_cast<std::size_t>(place)] = number;
            self(self, place + 1, number + 1);
        }
    };
    visit(visit, 0, kLowestNumber);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Combination& left, const Combination& right) { return left.count > right.count; });
    return ranked;
}
