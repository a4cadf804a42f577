/*
 * Checks the table of runs of draws that a number sat out, where the bin is the length of the run.
 * One test compares whole tables with bins worked out by hand, the other checks totals over the
 * built-in history for all numbers and periods.
 */
#include "analysis/SkipTable.h"
#include "support/ChartFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using namespace ChartFixtures;

// Keeps the non-empty bins, so that an expected table can be written as a short map and a failure
// prints few entries.
std::map<int, int> FilledBins(const SkipTable& counts)
{
    std::map<int, int> filled;
    for (int bin = 0; bin < kSkipBins; ++bin) {
        if (counts[static_cast<std::size_t>(bin)] != 0)
            filled[bin] = counts[static_cast<std::size_t>(bin)];
    }
    return filled;
}

std::string Show(const std::map<int, int>& bins)
{
    std::string text;
    for (const auto& [bin, count] : bins)
        text += "bin " + std::to_string(bin) + " = " + std::to_string(count) + "; ";
    return text;
}

struct CountCase {
    const char* name;
    int total;
    std::vector<int> drawings;
    int period;
    std::map<int, int> bins;
};

TEST(SkipTable, CountsTheRunsEndedInsideThePeriodAndTheOpenRun)
{
    // In the first case period 5 covers draws 205 to 216. The drawing at 210 ends a run of 210 -
    // 180 - 1 = 29, the one at 214 a run of 3, and draws 215 and 216 form the open run of 2.
    const CountCase cases[] = {
        {"worked example: the drawing at 180 only sets the restart point",
         217,
         {180, 210, 214},
         5,
         {{29, 1}, {3, 1}, {2, 1}}},
        {"never drawn: one open run of every draw", 217, {}, 1, {{99, 1}}},
        {"drawn in the newest draw: no open run", 217, {200, 216}, 1, {{99, 1}, {15, 1}}},
        {"two consecutive drawings make a run of 0", 217, {215, 216}, 5, {{99, 1}, {0, 1}}},
        {"period 6 counts a drawing in the very first draw", 217, {0, 100}, 6, {{0, 1}, {99, 2}}},
        {"a run of 98 has its own bin, runs of 99 and more share the last",
         300,
         {1, 100, 200, 299},
         1,
         {{98, 2}, {99, 1}}},
        {"period 1 over a longer history leaves older drawings out", 300, {10, 20, 290}, 1, {{99, 1}, {9, 1}}},
    };
    for (const auto& c : cases) {
        const DrawHistory history = HistoryWith(c.total, c.drawings);
        const auto bins = FilledBins(CountSkips(history, kSkipTested, c.period));
        EXPECT_EQ(bins, c.bins) << c.name << ": " << Show(bins);
    }
}

TEST(SkipTable, BinsAddUpToTheDrawingsInsideThePeriodPlusTheOpenRun)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    const int newest = history.TotalDraws() - 1;
    // Indexed by period; period 6 takes the whole history.
    const int lengths[] = {0, 208, 104, 52, 26, 12, history.TotalDraws()};
    for (int period = 1; period <= 6; ++period) {
        for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
            // A drawing inside the period ends one run, and an open run adds one more unless the
            // number is in the newest draw.
            int expected = Contains(history.ArchiveDraw(newest), number) ? 0 : 1;
            for (int index = newest - lengths[period] + 1; index <= newest; ++index)
                expected += Contains(history.ArchiveDraw(index), number) ? 1 : 0;
            int total = 0;
            for (const auto count : CountSkips(history, number, period))
                total += count;
            EXPECT_EQ(total, expected) << "number " << number << ", period " << period;
        }
    }
}

} // namespace
