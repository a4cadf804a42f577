/*
 * Runs PlayRules over made-up histories whose outcome is known beforehand and checks what it
 * records for each rule. Constant histories fix which numbers are hot, cold or overdue, a shuffled
 * one stands for a fair lottery, and a repeated seed shows that the random tickets can be
 * reproduced.
 */
#include "analysis/PlayingRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace {

// The rule has to be present in the record, as the result of the search is dereferenced directly.
// The reference points into the record and lives no longer than it does.
const RuleRecord& RecordOf(const PlayingRecord& record, PlayingRule rule)
{
    return *std::find_if(record.rules.begin(), record.rules.end(),
                         [rule](const RuleRecord& candidate) { return candidate.rule == rule; });
}

TEST(PlayingRecord, PlayStartsOnlyWithTwoYearsToLookBackOver)
{
    const std::vector<DrawNumbers> draws(300, DrawNumbers{1, 2, 3, 4, 5, 6});
    const PlayingRecord record = PlayRules(draws, 0, 299, 1);
    EXPECT_EQ(record.firstPlayed, kPlayingLookBack);
    EXPECT_EQ(record.played, 300 - kPlayingLookBack);
    // Both ends of the range are played: 250 to 260 makes 11 draws. In the next check the last
    // draw still lies inside the look-back, so nothing is played.
    EXPECT_EQ(PlayRules(draws, 250, 260, 1).played, 11);
    EXPECT_EQ(PlayRules(draws, 0, kPlayingLookBack - 1, 1).played, 0);
}

// Every draw the same six: the hottest and the kept ticket match all six every time,
// the coldest and most overdue never match, and the fit says so.
TEST(PlayingRecord, RulesPickFromTheDrawsBeforeOnly)
{
    const std::vector<DrawNumbers> draws(400, DrawNumbers{7, 14, 21, 28, 35, 42});
    const PlayingRecord record = PlayRules(draws, 0, 399, 1);
    const int played = 400 - kPlayingLookBack;
    EXPECT_EQ(RecordOf(record, PlayingRule::Hottest).draws[6], played);
    EXPECT_EQ(RecordOf(record, PlayingRule::SameTicket).draws[6], played);
    // 38 numbers never come up in this history, more than enough to fill a ticket without touching
    // the six that do.
    EXPECT_EQ(RecordOf(record, PlayingRule::Coldest).draws[0], played);
    EXPECT_EQ(RecordOf(record, PlayingRule::MostOverdue).draws[0], played);
    EXPECT_LT(*RecordOf(record, PlayingRule::Hottest).fit.pValue, 1e-9);
}

TEST(PlayingRecord, AFairHistoryGivesEveryRuleAFairTicketsMatches)
{
    // The fixed seed repeats the same history on each run with the same library, so the p-value
    // bound below does not fail by chance now and then.
    std::mt19937_64 random(3);
    std::vector<DrawNumbers> draws;
    for (int draw = 0; draw < 3000; ++draw) {
        std::array<std::uint8_t, kHighestNumber> pool{};
        std::iota(pool.begin(), pool.end(), static_cast<std::uint8_t>(1));
        // The first six of a shuffled pool are a draw without repeats in which every set is
        // equally likely. They are sorted afterwards because draws are kept in ascending order.
        std::shuffle(pool.begin(), pool.end(), random);
        DrawNumbers numbers{};
        std::copy_n(pool.begin(), numbers.size(), numbers.begin());
        std::sort(numbers.begin(), numbers.end());
        draws.push_back(numbers);
    }
    const PlayingRecord record = PlayRules(draws, 0, 2999, 11);
    int sum = 0;
    for (const RuleRecord& rule : record.rules) {
        ASSERT_TRUE(rule.fit.pValue.has_value());
        EXPECT_GT(*rule.fit.pValue, 0.001) << static_cast<int>(rule.rule);
        sum += std::accumulate(rule.draws.begin(), rule.draws.end(), 0);
    }
    // Each of the five rules plays one ticket per draw, and each ticket lands in one slot from 0
    // to 6 matches.
    EXPECT_EQ(sum, 5 * record.played);
    // The spread of a fair count is the binomial one: sqrt(n·p·(1 − p)).
    const double three = FairGroupChance(6, 3);
    EXPECT_NEAR(FairMatchSpread(record.played, 3), std::sqrt(record.played * three * (1 - three)), 1e-12);
}

TEST(PlayingRecord, TheSeedFixesTheRandomTickets)
{
    const std::vector<DrawNumbers> draws(500, DrawNumbers{1, 9, 17, 25, 33, 41});
    const auto randomMatches = [&](std::uint64_t seed) {
        // The record is a temporary; the lambda returns draws by value, so the counts are copied
        // before it is gone.
        return RecordOf(PlayRules(draws, 0, 499, seed), PlayingRule::Random).draws;
    };
    EXPECT_EQ(randomMatches(5), randomMatches(5));
    EXPECT_NE(randomMatches(5), randomMatches(6));
}

} // namespace
