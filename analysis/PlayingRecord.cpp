/*
 * Replays past draws with one ticket per rule and tallies how many numbers each ticket matched.
 * PlayRules first builds the state just before the first draw played, the counts of the window and
 * each number's last drawing. For each draw it then picks the tickets, scores them and only
 * afterwards adds the draw to that state, so a ticket never depends on the draw it is scored
 * against. The ranking rules share SixLargest, turned round by Negated where the smallest figures
 * win. The rules are all fitted against the same expectation.
 */
#include "analysis/PlayingRecord.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace {

using NumberFigures = std::array<int, kHighestNumber + 1>; // element 0 unused

// The six numbers with the largest figures, ties to the lower number.
DrawNumbers SixLargest(const NumberFigures& figures)
{
    std::array<int, kHighestNumber> numbers{};
    std::iota(numbers.begin(), numbers.end(), kLowestNumber);
    // The numbers start in ascending order and the sort is stable, so equal figures keep the lower
    // number in front; a plain sort would leave ties open.
    std::stable_sort(numbers.begin(), numbers.end(), [&figures](int left, int right) {
        return figures[static_cast<std::size_t>(left)] > figures[static_cast<std::size_t>(right)];
    });
    DrawNumbers ticket{};
    std::copy_n(numbers.begin(), ticket.size(), ticket.begin());
    std::sort(ticket.begin(), ticket.end());
    return ticket;
}

NumberFigures Negated(NumberFigures figures)
{
    for (int& figure : figures)
        figure = -figure;
    return figures;
}

DrawNumbers RandomTicket(std::mt19937_64& random)
{
    std::array<std::uint8_t, kHighestNumber> pool{};
    std::iota(pool.begin(), pool.end(), static_cast<std::uint8_t>(kLowestNumber));
    DrawNumbers ticket{};
    // A partial Fisher-Yates shuffle: six distinct numbers, each set equally likely.
    for (std::size_t place = 0; place < ticket.size(); ++place) {
        // The pick starts at place, so numbers already on the ticket are out of reach, and the one
        // standing at place can stay.
        std::uniform_int_distribution<std::size_t> pick(place, pool.size() - 1);
        std::swap(pool[place], pool[pick(random)]);
        ticket[place] = pool[place];
    }
    std::sort(ticket.begin(), ticket.end());
    return ticket;
}

int Matched(const DrawNumbers& ticket, const DrawNumbers& draw)
{
    int matched = 0;
    for (const int number : ticket)
        matched += Contains(draw, number) ? 1 : 0;
    return matched;
}

} // namespace

PlayingRecord PlayRules(std::span<const DrawNumbers> draws, int firstDraw, int lastDraw, std::uint64_t seed)
{
    PlayingRecord record;
    for (std::size_t rule = 0; rule < kPlayingRules.size(); ++rule)
        record.rules[rule].rule = kPlayingRules[rule].rule;
    const int first = std::max(firstDraw, kPlayingLookBack);
    const int last = std::min(lastDraw, static_cast<int>(draws.size()) - 1);
    record.firstPlayed = first;
    // Of a stretch 0..300 the draws from 208 on are played, 93 of them; a stretch ending before
    // 208 gives 0 and the playing loop does not run.
    record.played = std::max(0, last - first + 1);
    // Counts over the look-back window and the last drawing of each number before the draw.
    NumberFigures counts{};
    NumberFigures lastDrawn{};
    lastDrawn.fill(-1);
    const auto note = [&](int draw, int step) {
        for (const int number : draws[static_cast<std::size_t>(draw)])
            counts[static_cast<std::size_t>(number)] += step;
    };
    for (int draw = first - kPlayingLookBack; draw < first && draw >= 0; ++draw)
        note(draw, 1);
    for (int draw = 0; draw < first && draw < static_cast<int>(draws.size()); ++draw)
        for (const int number : draws[static_cast<std::size_t>(draw)])
            lastDrawn[static_cast<std::size_t>(number)] = draw;
    const DrawNumbers same = first >= 1 && first - 1 < static_cast<int>(draws.size())
                                 ? draws[static_cast<std::size_t>(first - 1)]
                                 : DrawNumbers{1, 2, 3, 4, 5, 6};
    std::mt19937_64 random(seed);
    for (int draw = first; draw <= last; ++draw) {
        const DrawNumbers& drawn = draws[static_cast<std::size_t>(draw)];
        for (RuleRecord& rule : record.rules) {
            DrawNumbers ticket{};
            switch (rule.rule) {
            case PlayingRule::Hottest: ticket = SixLargest(counts); break;
            case PlayingRule::Coldest: ticket = SixLargest(Negated(counts)); break;
            // The oldest last drawing ranks first: the -1 of a number not drawn yet turns into 1,
            // ahead of the 0 of draw 0 and the -5 of draw 5.
            case PlayingRule::MostOverdue: ticket = SixLargest(Negated(lastDrawn)); break;
            case PlayingRule::SameTicket: ticket = same; break;
            case PlayingRule::Random: ticket = RandomTicket(random); break;
            }
            ++rule.draws[static_cast<std::size_t>(Matched(ticket, drawn))];
        }
        note(draw, 1);
        // The window slides by one: once draw 208 is played, draw 0 leaves and draws 1..208 stand
        // ready for draw 209.
        note(draw - kPlayingLookBack, -1);
        for (const int number : drawn)
            lastDrawn[static_cast<std::size_t>(number)] = draw;
    }
    record.expected = FairGroupCounts(kDrawnNumbers, record.played);
    for (RuleRecord& rule : record.rules)
        rule.fit = FitCategories(rule.draws, record.expected);
    return record;
}

double FairMatchSpread(int played, int matched)
{
    const double chance = FairGroupChance(kDrawnNumbers, matched);
    // For no match the chance is about 0.391, so 100 draws spread by sqrt(100 * 0.391 * 0.609),
    // about 4.9.
    return std::sqrt(played * chance * (1 - chance));
}
