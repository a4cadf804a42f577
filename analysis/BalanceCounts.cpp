/*
 * Tallies the draws by how many of their six numbers lie on the chosen side and weighs the tally
 * against hypergeometric counts.
 */
#include "analysis/BalanceCounts.h"

BalanceCounts CountBalance(std::span<const DrawNumbers> draws, BalanceSide side)
{
    BalanceCounts balance;
    balance.side = side;
    for (const DrawNumbers& draw : draws) {
        int onSide = 0;
        for (const int number : draw)
            onSide += (side == BalanceSide::Odd ? number % 2 == 1 : number <= kBalanceHalf) ? 1 : 0;
        ++balance.draws[static_cast<std::size_t>(onSide)];
    }
    // Odd and low both cover 22 of the 44 numbers, so one group size serves either side.
    balance.expected = FairGroupCounts(kBalanceHalf, static_cast<int>(draws.size()));
    balance.fit = FitCategories(balance.draws, balance.expected);
    return balance;
}
