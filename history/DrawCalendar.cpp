#include "history/DrawCalendar.h"

#include <cstdio>

const std::array<std::string_view, 7> DayNames = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

const std::array<std::string_view, 13> MonthNames = {
    "", "January", "February", "March", "April", "May", "June", "July",
    "August", "September", "October", "November", "December"};

namespace {

constexpr std::array<int, 13> kMonthLengths = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr std::string_view kGridSource =
    " 1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031";

// Leap rule of the date count, which only has to hold for the years an index reaches.
int DateCountMonthLength(int month, int year)
{
    if (month == 2)
        return (year - 1984) % 4 == 0 ? 29 : 28;
    return kMonthLengths[static_cast<std::size_t>(month)];
}

std::string TwoCharacterDay(int day)
{
    char text[8];
    std::snprintf(text, sizeof text, "%2d", day);
    return text;
}

} // namespace

DrawDate DrawDateOf(int index)
{
    // Day 8 of March 1995 is the first draw; every pair of draws is one week.
    int days = (index / 2) * 7 + 8;
    int month = 3;
    int year = 1995;
    DrawDate date;
    if (index % 2 == 1) {
        date.weekday = "Saturday";
        days += 3;
    } else {
        date.weekday = "Wednesday";
    }
    // 2922 days are eight years and 1461 days four years, counted from March 1.
    while (days > 2922) {
        days -= 2922;
        year += 8;
    }
    while (days > 1461) {
        days -= 1461;
        year += 4;
    }
    while (days > DateCountMonthLength(month, year)) {
        days -= DateCountMonthLength(month, year);
        month += 1;
        if (month > 12) {
            month = 1;
            year += 1;
        }
    }
    date.day = static_cast<std::int16_t>(days);
    date.month = static_cast<std::int16_t>(month);
    date.year = static_cast<std::int16_t>(year);
    return date;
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
    if (text.size() < 29)
        text.append(29 - text.size(), ' ');
    text += " (";
    text += std::to_string(index + 1);
    text += index == 0 ? " Draw)" : " Draws)";
    return text;
}

int MonthLength(int month, int year)
{
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year == 2000;
        return leap ? 29 : 28;
    }
    return kMonthLengths[static_cast<std::size_t>(month)];
}

int MonthFirstWeekday(int month, int year)
{
    int y = year;
    int m = month;
    if (month < 3) {
        // January and February count as months 13 and 14 of the previous year.
        y = year - 1;
        m = month + 12;
    }
    const int a = static_cast<int>(2.59 * (m - 2));
    const int b = y > 2000 ? static_cast<int>(0.01 * (y - 2000)) : 0;
    const int v = static_cast<int>(1.25 * y);
    const int w = v + a - b;
    return w % 7 + 1;
}

MonthGridCells MonthGrid(int month, int year)
{
    const int length = MonthLength(month, year);
    const int first = MonthFirstWeekday(month, year);
    std::string rowText(14, ' ');
    rowText += kGridSource.substr(0, 2 * static_cast<std::size_t>(length));
    rowText.append(28, ' ');
    MonthGridCells grid;
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 7; ++column) {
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
