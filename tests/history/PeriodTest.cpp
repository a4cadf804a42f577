/*
 * Checks the table of analysis periods for agreement with itself and with the history. Fixed
 * periods run from the longest, which fills the recent rows, down to the shortest; the last entry
 * spans the whole history and has no length of its own.
 */
#include "history/DrawHistory.h"
#include "history/Period.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(Period, TheLongestFixedPeriodIsTheRecentRows)
{
    EXPECT_EQ(FactsOf(Period::TwoYears).draws, DrawHistory::kRecentRows);
}

TEST(Period, EachFixedPeriodIsShorterThanTheOneBefore)
{
    for (int period = kFirstPeriod + 1; period <= kLastRecentPeriod; ++period)
        EXPECT_LT(PeriodDraws(period), PeriodDraws(period - 1)) << "period " << period;
}

TEST(Period, ChartTitlesNameTheWordsAndTheDraws)
{
    for (int period = kFirstPeriod; period <= kLastRecentPeriod; ++period) {
        const PeriodFacts& facts = PeriodNumbered(period);
        // The title is built here from the words and the count, so changing either in the table
        // without the title fails.
        EXPECT_EQ(facts.title, std::string(facts.words) + " - " + std::to_string(facts.draws) + " Draws")
            << "period " << period;
        EXPECT_EQ(facts.Half(), facts.draws / 2) << "period " << period;
        EXPECT_FALSE(facts.button.empty()) << "period " << period;
        EXPECT_FALSE(facts.IsWholeHistory()) << "period " << period;
    }
}

TEST(Period, TheWholeHistoryIsTheLastAndHasNoFixedLength)
{
    const PeriodFacts& whole = PeriodNumbered(kLastPeriod);
    EXPECT_TRUE(whole.IsWholeHistory());
    EXPECT_EQ(whole.period, Period::SinceFirstDraw);
    // 0 marks a length that depends on the history and must not be used as a count of draws.
    EXPECT_EQ(whole.draws, 0);
    EXPECT_TRUE(whole.button.empty());
}

TEST(Period, EveryNameIsDistinct)
{
    std::set<std::string_view> words;
    std::set<std::string_view> options;
    for (const PeriodFacts& period : kPeriods) {
        EXPECT_TRUE(words.insert(period.words).second) << period.words;
        EXPECT_TRUE(options.insert(period.option).second) << period.option;
        // Comparing addresses shows that the lookup returns the table's own entry and that its
        // number fits its place.
        EXPECT_EQ(&PeriodNumbered(period.Number()), &period) << period.words;
    }
}

} // namespace
