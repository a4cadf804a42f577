/*
 * Checks a ticket against a stretch of draws: how many draws matched 0 to 6 of its numbers, which
 * draws matched four or more, and what a fair draw would give. The fixture plants known matches at
 * fixed indices, and the tests vary the stretch.
 */
#include "analysis/TicketCheck.h"
#include "history/TestDraws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// 208 draws of 1..6, with chosen draws that share 3, 4, 5 and 6 numbers with the
// ticket 1 2 3 40 41 42 (1..6 itself shares 3).
DrawHistory Fixture()
{
    // The plain draws share 1, 2 and 3 with the ticket. Five draws are replaced below, which
    // leaves 208 - 5 = 203 matches of three.
    std::vector<DrawNumbers> draws(208, Draw(1, 2, 3, 4, 5, 6));
    draws[100] = Draw(1, 2, 3, 40, 43, 44); // 4
    draws[150] = Draw(1, 2, 3, 40, 41, 44); // 5
    draws[200] = Draw(1, 2, 3, 40, 41, 42); // 6
    draws[201] = Draw(7, 8, 9, 10, 11, 12); // 0
    draws[202] = Draw(1, 8, 9, 10, 11, 12); // 1
    return DrawHistory::FromArchive(std::move(draws));
}

const DrawNumbers kTicket = Draw(1, 2, 3, 40, 41, 42);

TEST(TicketCheck, CountsTheDrawsByHowManyNumbersTheyMatched)
{
    const TicketCheck check = CheckTicket(Fixture(), kTicket, 0, 207);
    // The index is the number of matches, so the seven entries add up to 208.
    const std::array<int, 7> expected = {1, 1, 0, 203, 1, 1, 1};
    EXPECT_EQ(check.drawsMatching, expected);
}

TEST(TicketCheck, ListsEveryDrawOfFourOrMoreWithItsMatchedNumbers)
{
    const TicketCheck check = CheckTicket(Fixture(), kTicket, 0, 207);
    ASSERT_EQ(check.listed.size(), 3U);
    EXPECT_EQ(check.listed[0].draw, 100);
    EXPECT_EQ(check.listed[0].numbers, (std::vector<int>{1, 2, 3, 40}));
    EXPECT_EQ(check.listed[1].numbers, (std::vector<int>{1, 2, 3, 40, 41}));
    EXPECT_EQ(check.listed[2].draw, 200);
    EXPECT_EQ(check.listed[2].numbers.size(), 6U);
}

TEST(TicketCheck, OnlyTheStretchCounts)
{
    // Starting at 160 drops draws 100 and 150, so the match of six at 200 is the one left to list.
    const TicketCheck check = CheckTicket(Fixture(), kTicket, 160, 207);
    EXPECT_EQ(check.drawsMatching[5], 0);
    EXPECT_EQ(check.drawsMatching[6], 1);
    EXPECT_EQ(check.listed.size(), 1U);
}

TEST(TicketCheck, FairChancesAreTheHypergeometricOnesAndAddUpToOne)
{
    // C(44,6) = 7,059,052 tickets; C(6,3)·C(38,3) = 20 · 8436.
    EXPECT_DOUBLE_EQ(FairMatchChance(6), 1.0 / 7059052);
    EXPECT_DOUBLE_EQ(FairMatchChance(3), 20.0 * 8436 / 7059052);
    // Six ways to pick five of the ticket's numbers, times 38 for the number not on it.
    EXPECT_DOUBLE_EQ(FairMatchChance(5), 6.0 * 38 / 7059052);
    double sum = 0;
    for (int matched = 0; matched <= 6; ++matched)
        sum += FairMatchChance(matched);
    EXPECT_NEAR(sum, 1.0, 1e-12);
}

} // namespace
