#pragma once

#include "history/DrawHistory.h"

#include <array>
#include <vector>

// How a ticket of six numbers fared against a stretch of draws: how many draws matched
// none, one .. all six of its numbers, and every draw that matched four or more with
// the numbers it matched; and what a fair draw gives for each. The layout of the
// figures is the check command's and the check dialog's.
struct TicketMatch {
    int draw = 0;
    std::vector<int> numbers; // the ticket's numbers the draw held, ascending
};

struct TicketCheck {
    static constexpr int kListedMatch = 4; // matches of this many numbers or more are listed
    std::array<int, 7> drawsMatching{};    // by matched count 0..6
    std::vector<TicketMatch> listed;       // oldest first
};

// The ticket's numbers are distinct, 1..44; draws firstDraw..lastDraw are recorded.
TicketCheck CheckTicket(const DrawHistory& history, const DrawNumbers& ticket, int firstDraw, int lastDraw);

// The chance that one fair draw holds exactly `matched` of a ticket's six numbers, the
// hypergeometric C(6,k)·C(38,6−k)/C(44,6).
double FairMatchChance(int matched);
