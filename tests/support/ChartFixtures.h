#pragma once

#include "history/DrawHistory.h"

#include <algorithm>
#include <array>
#include <vector>

// Small draw histories with chosen counts, for the analysis and chart tests.
namespace ChartFixtures {

// Per number 1..44, how many of a stretch's draws contain it; element 0 unused.
using NumberCounts = std::array<int, 45>;

// draws draws in which each number n occurs counts[n] times. The counts must add up
// to 6 * draws and none may exceed draws: the numbers are dealt out in turn, so the
// copies of one number land in different draws.
inline std::vector<DrawNumbers> DrawsWithCounts(const NumberCounts& counts, int draws)
{
    std::vector<DrawNumbers> result(static_cast<std::size_t>(draws));
    int dealt = 0;
    for (int number = 1; number <= 44; ++number) {
        for (int copy = 0; copy < counts[static_cast<std::size_t>(number)]; ++copy, ++dealt)
            result[static_cast<std::size_t>(dealt % draws)][static_cast<std::size_t>(dealt / draws)] =
                static_cast<std::uint8_t>(number);
    }
    for (auto& draw : result)
        std::sort(draw.begin(), draw.end());
    return result;
}

// Counts with the given values for the given numbers and fill for the others.
inline NumberCounts Counts(int fill, std::initializer_list<std::pair<int, int>> chosen = {})
{
    NumberCounts counts{};
    for (int number = 1; number <= 44; ++number)
        counts[static_cast<std::size_t>(number)] = fill;
    for (const auto& [number, count] : chosen)
        counts[static_cast<std::size_t>(number)] = count;
    return counts;
}

inline void Append(std::vector<DrawNumbers>& draws, const std::vector<DrawNumbers>& more)
{
    draws.insert(draws.end(), more.begin(), more.end());
}

// The same draw repeated, to fill a history up to the rows a test looks at.
inline std::vector<DrawNumbers> Repeated(const DrawNumbers& draw, int count)
{
    return std::vector<DrawNumbers>(static_cast<std::size_t>(count), draw);
}

// A history of exactly 208 draws, so RecentDraws row i holds draw i - 1.
inline DrawHistory TwoYears(std::vector<DrawNumbers> draws)
{
    return DrawHistory::FromArchive(std::move(draws));
}

// The number the skip fixtures place.
constexpr int kSkipTested = 44;

// Number 44 is in one draw only, the newest: 1 2 3 4 5 44; every other draw is 1..6.
inline DrawHistory FortyFourOnce()
{
    auto draws = Repeated({1, 2, 3, 4, 5, 6}, 207);
    draws.push_back({1, 2, 3, 4, 5, 44});
    return TwoYears(std::move(draws));
}

// Number 44 is in 43 draws, together with each of 1..43 exactly five times; the other
// 165 draws are 1..6. So all 43 other numbers are drawn with 44 equally often.
inline DrawHistory EvenConjunction()
{
    auto draws = Repeated({1, 2, 3, 4, 5, 6}, 165);
    auto withForty = DrawsWithCounts(Counts(5, {{44, 43}}), 43);
    Append(draws, withForty);
    return TwoYears(std::move(draws));
}

// Row 1 holds 7..12, row 208 holds 7 and 13..17, every row between 1..6. So 7 is drawn
// in the oldest and the newest draw, 8 only in the oldest, 13 only in the newest and
// 44 never.
inline DrawHistory MarkedEnds()
{
    std::vector<DrawNumbers> draws{{7, 8, 9, 10, 11, 12}};
    Append(draws, Repeated({1, 2, 3, 4, 5, 6}, 206));
    draws.push_back({7, 13, 14, 15, 16, 17});
    return TwoYears(std::move(draws));
}

// Rows 1..196 are 7..12 and rows 197..208 are 1..6; 13..44 are never drawn.
inline DrawHistory SegmentedHistory()
{
    auto draws = Repeated({7, 8, 9, 10, 11, 12}, 196);
    Append(draws, Repeated({1, 2, 3, 4, 5, 6}, 12));
    return TwoYears(std::move(draws));
}

// Counts per segment that give every number the same score: numbers 1..12, 13..24,
// 25..40 and 41..44 are drawn in the five segments 0 8 32 4 / 1 2 14 13 / 2 1 6 6 /
// 0 0 4 5 / 3 3 0 0 times. Weighted by p over half the draws of p each group sums to the same.
inline DrawHistory EqualScores()
{
    struct Segment {
        int draws;
        int groups[4];
    };
    const Segment segments[] = {
        {104, {0, 8, 32, 4}}, {52, {1, 2, 14, 13}}, {26, {2, 1, 6, 6}}, {14, {0, 0, 4, 5}}, {12, {3, 3, 0, 0}}};
    std::vector<DrawNumbers> draws;
    for (const auto& segment : segments) {
        NumberCounts counts{};
        for (int number = 1; number <= 44; ++number) {
            const int group = number <= 12 ? 0 : number <= 24 ? 1 : number <= 40 ? 2 : 3;
            counts[static_cast<std::size_t>(number)] = segment.groups[group];
        }
        Append(draws, DrawsWithCounts(counts, segment.draws));
    }
    return TwoYears(std::move(draws));
}

// `total` draws of 1..6, except that the draws at `drawings` hold 44 in place of 6.
inline DrawHistory HistoryWith(int total, const std::vector<int>& drawings)
{
    std::vector<DrawNumbers> draws(static_cast<std::size_t>(total), DrawNumbers{1, 2, 3, 4, 5, 6});
    for (const int index : drawings)
        draws[static_cast<std::size_t>(index)] = DrawNumbers{1, 2, 3, 4, 5, kSkipTested};
    return DrawHistory::FromArchive(std::move(draws));
}

} // namespace ChartFixtures
