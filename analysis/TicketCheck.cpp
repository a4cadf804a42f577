/*
 * Compares a ticket with each draw of a stretch in order, counting the draws by numbers matched
 * and keeping the higher matches with the numbers they hit.
 */
#include "analysis/TicketCheck.h"

#include "analysis/FairChances.h"

#include <algorithm>
#include <cassert>

TicketCheck CheckTicket(const DrawHistory& history, const DrawNumbers& ticket, int firstDraw, int lastDraw)
{
    assert(firstDraw >= 0 && firstDraw <= lastDraw && lastDraw < history.TotalDraws() && "a stretch of recorded draws");
    TicketCheck check;
    for (int draw = firstDraw; draw <= lastDraw; ++draw) {
        const DrawNumbers& drawn = history.ArchiveDraw(draw);
        TicketMatch match{draw, {}};
        for (const int number : ticket) {
            if (Contains(drawn, number))
                match.numbers.push_back(number);
        }
        std::sort(match.numbers.begin(), match.numbers.end());
        // The size is the index, at most 6 for a ticket of six; it is read before the move below
        // takes the list away.
        ++check.drawsMatching[match.numbers.size()];
        if (static_cast<int>(match.numbers.size()) >= TicketCheck::kListedMatch)
            check.listed.push_back(std::move(match));
    }
    return check;
}

double FairMatchChance(int matched)
{
    return FairGroupChance(kDrawnNumbers, matched);
}
