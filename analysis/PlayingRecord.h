#pragma once

#include "analysis/CategoryFit.h"
#include "analysis/FairChances.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// What one ticket a draw, chosen by a rule from the draws before it alone, would have
// matched over a stretch of the history: per rule, the draws matching 0..6 of its
// numbers beside what any ticket matches in a fair draw, and their fit. The rules look
// back over the two years before each draw, so play starts at the 209th draw. The
// random tickets come from a generator of the analysis's own, seeded by the caller, so
// a record repeats. The layout is the report's.
enum class PlayingRule : std::uint8_t { Hottest, Coldest, MostOverdue, SameTicket, Random };

struct PlayingRuleFacts {
    PlayingRule rule = PlayingRule::Hottest;
    std::string_view name;  // "hottest": the report's rows and tests
    std::string_view words; // "the six hottest numbers of the past two years"
};

inline constexpr std::array<PlayingRuleFacts, 5> kPlayingRules = {{
    {PlayingRule::Hottest, "hottest", "the six most drawn numbers of the two years before"},
    {PlayingRule::Coldest, "coldest", "the six least drawn numbers of the two years before"},
    {PlayingRule::MostOverdue, "overdue", "the six numbers longest undrawn"},
    {PlayingRule::SameTicket, "same", "one ticket kept every draw (the draw before play starts)"},
    {PlayingRule::Random, "random", "a new random ticket every draw"},
}};

// The draws a rule looks back over before it picks a ticket.
constexpr int kPlayingLookBack = 208;

struct RuleRecord {
    PlayingRule rule = PlayingRule::Hottest;
    DrawnCounts draws{}; // by numbers matched, 0..6
    CategoryFit fit;
};

struct PlayingRecord {
    int firstPlayed = 0; // draw index of the first draw played; valid when played > 0
    int played = 0;
    DrawnExpectation expected{}; // what any ticket matches over the draws played
    std::array<RuleRecord, kPlayingRules.size()> rules;
};

// Plays draws firstDraw..lastDraw of `draws` (the whole archive, oldest first), from
// kPlayingLookBack on at the earliest; with a stretch that ends before that, none are
// played. Ties among the hottest, coldest and most overdue go to the lower numbers.
PlayingRecord PlayRules(std::span<const DrawNumbers> draws, int firstDraw, int lastDraw, std::uint64_t seed);

// The spread (standard deviation) of the draws a fair draw gives with `matched` (0..6)
// matches over `played` draws: the binomial sqrt(n·p·(1 − p)).
double FairMatchSpread(int played, int matched);
