/*
 * Turns a draw's index into its date and fixed-width texts, and lays out months for display.
 * DrawDateOf does the date arithmetic; DrawDateText words its result and DrawCountLabel pads that
 * text. MonthGrid stands apart from the draws and builds on MonthLength and MonthFirstWeekday. The
 * only shared data are constant tables, so the functions can be called in any order.
 */
#include "history/DrawCalendar.h"

#include <chrono>
#include <cstdio>

const std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};

const std::array<std::string_view, 13> MonthNames = {"",        "January",  "February", "March",  "April",
                                                     "May",     "June",     "July",     "August", "September",
                                                     "October", "November", "December"};

namespace {

// Two characters per day, so the first 2 * n characters are the days of a month of n days.
constexpr std::string_view kGridSource = " 1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031";

std::string TwoCharacterDay(int day)
{
    char text[8];
    std::snprintf(text, sizeof text, "%2d", day);
    return text;
}

} // namespace

// Every pair of draws is one week: Wednesday, then Saturday three days later.
DrawDate DrawDateOf(int index)
{
    using namespace std::chrono;
    constexpr sys_days kFirstDraw{year{1995} / March / 8};
    // Index 216 lies 108 weeks, or 756 days, after the first draw: April 2, 1997. Index 217 adds
    // three more days, Saturday April 5.
    const year_month_day date{kFirstDraw + days{(index / 2) * 7 + (index % 2 == 1 ? 3 : 0)}};
    DrawDate result;
    result.weekday = index % 2 == 1 ? "Saturday" : "Wednesday";
    result.day = static_cast<int>(static_cast<unsigned>(date.day()));
    result.month = static_cast<int>(static_cast<unsigned>(date.month()));
    result.year = static_cast<int>(date.year());
    return result;
}

std::string DrawDateText(int index)
{
    const DrawDate date = DrawDateOf(index);
    std::string text(date.weekday);
    text += ' ';
    text += MonthNames[static_cast<std::size_t>(date.month)];
    text += ' ';
    text += TwoCharacterDay(date.day);
    text += ", ";
    text += std::to_string(date.year);
    return text;
}

std::string DrawCountLabel(int index)
{
    std::string text = DrawDateText(index);
    // The longest text with a four-digit year, such as "Wednesday September 10, 1997", has 28
    // characters, so the brackets line up for every date.
    if (text.size() < 29)
        text.append(29 - text.size(), ' ');
    text += " (";
    text += std::to_string(index + 1);
    text += index == 0 ? " Draw)" : " Draws)";
    return text;
}

int MonthLength(int month, int year)
{
    using namespace std::chrono;
    // Takes leap years into account: February has 29 days in 1996 and 28 in 1995.
    const year_month_day_last last{std::chrono::year{year},
                                   month_day_last{std::chrono::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int MonthFirstWeekday(int month, int year)
{
    using namespace std::chrono;
    const weekday first{sys_days{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} / 1}};
    // c_encoding counts Sunday as 0. March 1995 began on a Wednesday, so 3 becomes 4.
    return static_cast<int>(first.c_encoding()) + 1;
}

MonthGridCells MonthGrid(int month, int year)
{
    const int length = MonthLength(month, year);
    const int first = MonthFirstWeekday(month, year);
    // Seven blank cells before the days and fourteen after them let the grid's positions outside
    // the month read blanks.
    std::string rowText(14, ' ');
    rowText += kGridSource.substr(0, 2 * static_cast<std::size_t>(length));
    rowText.append(28, ' ');
    MonthGridCells grid;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 7; ++column) {
            // The day number of the cell, below 1 before the month starts. With first = 4, row 1
            // column 4 gives i = 1 and start 14, just past the leading blanks.
            const int i = 7 * row + column - first - 6;
            // Positions 2i + 13 and 2i + 14, counted from 1.
            const int start = 2 * i + 12;
            std::string cell = "  ";
            if (start >= 0 && static_cast<std::size_t>(start) + 2 <= rowText.size())
                cell = rowText.substr(static_cast<std::size_t>(start), 2);
            grid[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = cell;
        }
    }
    return grid;
}
