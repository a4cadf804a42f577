#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DrawHistory;

// What a report covers, written with its figures so a file says what it holds: the
// report's kind, its period (the --period name and the window's words for it), the
// tested number where there is one, and the stretch of draws the figures come from.
struct ReportScope {
    std::string kind;          // "frequency"; the report command names it
    int period = 0;            // a TimePeriod 1..6, or 0 for a report without a period
    std::optional<int> number; // the tested number
    int firstDraw = 0;         // draw indices, oldest and newest covered
    int lastDraw = 0;
    std::optional<std::uint64_t> seed; // the random generator's, for a report that draws

    int Draws() const { return lastDraw - firstDraw + 1; }
    std::string_view PeriodName() const { return PeriodNameOf(period); }
    std::string_view PeriodWords() const { return PeriodWordsOf(period); }

    // The draws of the period (1..5 the newest 208 .. 12, 6 every draw).
    static ReportScope OfPeriod(const DrawHistory& history, int period);
    // The newest `draws` draws, for reports over a fixed stretch.
    static ReportScope OfNewest(const DrawHistory& history, int draws);

    // "2-years", "1-year", "6-months", "3-months", "6-weeks", "all"; empty for 0.
    static std::string_view PeriodNameOf(int period);
    // "Past 2 Years" .. "Since March 8, 1995", as the windows title them.
    static std::string_view PeriodWordsOf(int period);
};
