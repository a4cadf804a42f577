#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string_view>

// The stretches of draws the analyses look back over, each ending at the newest draw.
// TimePeriod holds one as its number 1..6: the five that reach back a fixed number of
// draws, then the whole history, which grows with every draw entered. Every name a
// period goes by and every count it stands for is in its one row of kPeriods, so the
// menus, the buttons, the charts, the command line and the reports cannot drift apart.
enum class Period : std::uint8_t { TwoYears = 1, OneYear, SixMonths, ThreeMonths, SixWeeks, SinceFirstDraw };

struct PeriodFacts {
    Period period = Period::TwoYears;
    std::string_view words;  // "Past 2 Years": the Time Period menu, the legends, the reports
    std::string_view title;  // "Past 2 Years - 208 Draws": over a chart of the period
    std::string_view button; // "2 Years": the analyzers' period button; empty where there is none
    std::string_view option; // "2-years": the value of --period
    int draws = 0;           // the newest draws it covers; 0 for the whole history

    // The period's number, as TimePeriod and the period commands carry it.
    constexpr int Number() const { return static_cast<int>(period); }
    // Half the draws, the divisor of the overdue scores' segment of the period.
    constexpr int Half() const { return draws / 2; }
    constexpr bool IsWholeHistory() const { return period == Period::SinceFirstDraw; }
};

inline constexpr std::array<PeriodFacts, 6> kPeriods = {{
    {Period::TwoYears, "Past 2 Years", "Past 2 Years - 208 Draws", "2 Years", "2-years", 208},
    {Period::OneYear, "Past Year", "Past Year - 104 Draws", "1 Year", "1-year", 104},
    {Period::SixMonths, "Past 6 Months", "Past 6 Months - 52 Draws", "6 Months", "6-months", 52},
    {Period::ThreeMonths, "Past 3 Months", "Past 3 Months - 26 Draws", "3 Months", "3-months", 26},
    {Period::SixWeeks, "Past 6 Weeks", "Past 6 Weeks - 12 Draws", "6 Weeks", "6-weeks", 12},
    {Period::SinceFirstDraw, "Since March 8, 1995", "Draws since March 8, 1995", "", "all", 0},
}};

constexpr int kFirstPeriod = 1;
constexpr int kLastPeriod = 6;
// The last of the periods of a fixed length, the ones the charts and the regression show.
constexpr int kLastRecentPeriod = 5;

constexpr bool IsPeriodNumber(int timePeriod)
{
    return timePeriod >= kFirstPeriod && timePeriod <= kLastPeriod;
}

constexpr const PeriodFacts& PeriodNumbered(int timePeriod)
{
    assert(IsPeriodNumber(timePeriod) && "a TimePeriod is 1..6");
    return kPeriods[static_cast<std::size_t>(timePeriod - kFirstPeriod)];
}

constexpr const PeriodFacts& FactsOf(Period period)
{
    return PeriodNumbered(static_cast<int>(period));
}

// The draws a period of a fixed length covers, by its number 1..5.
constexpr int PeriodDraws(int timePeriod)
{
    assert(timePeriod >= kFirstPeriod && timePeriod <= kLastRecentPeriod && "a period of a fixed length is 1..5");
    return PeriodNumbered(timePeriod).draws;
}

static_assert(
    [] {
        for (std::size_t row = 0; row < kPeriods.size(); ++row) {
            if (kPeriods[row].Number() != static_cast<int>(row) + kFirstPeriod)
                return false;
        }
        return true;
    }(),
    "kPeriods holds the periods in the order of their numbers");
