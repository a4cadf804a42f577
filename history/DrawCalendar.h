#pragma once

#include <array>
#include <string>
#include <string_view>

// Draws fall on every Wednesday and Saturday from Wednesday March 8, 1995, without
// gaps, so a draw's date is a pure function of its DrawIndex. These functions turn
// an index into its date and its texts, and lay out a month as a six-week grid.

struct DrawDate {
    std::string_view weekday; // "Wednesday" or "Saturday"
    int day = 0;
    int month = 0;
    int year = 0;
};

extern const std::array<std::string_view, 7> DayNames;    // [0] = "Sunday"
extern const std::array<std::string_view, 13> MonthNames; // [1] = "January", [0] unused

DrawDate DrawDateOf(int index);

// "Wednesday March  8, 1995": weekday, month, the day in two characters, year.
std::string DrawDateText(int index);

// DrawDateText padded to 29 characters, then " (217 Draws)" or " (1 Draw)".
std::string DrawCountLabel(int index);

int MonthLength(int month, int year);

// 1 = Sunday .. 7 = Saturday.
int MonthFirstWeekday(int month, int year);

// Six weeks of seven two-character cells, Sunday first; "  " where no day stands.
using MonthGridCells = std::array<std::array<std::string, 7>, 6>;
MonthGridCells MonthGrid(int month, int year);
