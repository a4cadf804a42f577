/*
 * Checks the arithmetic that turns a draw index into a calendar date and its texts, along with the
 * month helpers behind a calendar page. Draws alternate between Wednesday and Saturday from March
 * 8, 1995, so draw k falls (k / 2) * 7 days after that day, plus 3 when k is odd. Tables of worked
 * cases pin leap days and padding, while a day-by-day walk covers the indices up to the history
 * limit. Weekday numbers count from 1 = Sunday, whereas DayNames starts at 0.
 */
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DateCase {
    const char* name;
    int index;
    const char* weekday;
    int day;
    int month;
    int year;
};

TEST(DrawCalendar, DrawDateOfFollowsTheSchedule)
{
    // Draw 102 lies 51 * 7 = 357 days after the first, on February 28, 1996. Draw 103 comes three
    // days later, and the leap day between them makes that March 2 instead of March 3.
    const DateCase cases[] = {
        {"first draw", 0, "Wednesday", 8, 3, 1995},
        {"first Saturday", 1, "Saturday", 11, 3, 1995},
        {"newest built-in draw", 216, "Wednesday", 2, 4, 1997},
        {"next draw after the built-in history", 217, "Saturday", 5, 4, 1997},
        {"before the leap day", 102, "Wednesday", 28, 2, 1996},
        {"after the leap day", 103, "Saturday", 2, 3, 1996},
        {"before the 2000 leap day", 519, "Saturday", 26, 2, 2000},
        {"after the 2000 leap day", 520, "Wednesday", 1, 3, 2000},
        {"largest index with a 16-bit day count", 9359, "Saturday", 11, 11, 2084},
    };
    for (const auto& c : cases) {
        const DrawDate date = DrawDateOf(c.index);
        EXPECT_EQ(date.weekday, c.weekday) << c.name;
        EXPECT_EQ(date.day, c.day) << c.name;
        EXPECT_EQ(date.month, c.month) << c.name;
        EXPECT_EQ(date.year, c.year) << c.name;
    }
}

TEST(DrawCalendar, DateTextsPadTheDayAndTheCount)
{
    const struct {
        const char* name;
        std::string actual;
        std::string expected;
    } cases[] = {
        {"first draw, two spaces before the 8", DrawDateText(0), "Wednesday March  8, 1995"},
        {"two-digit day", DrawDateText(1), "Saturday March 11, 1995"},
        {"23 characters", DrawDateText(9), "Saturday April  8, 1995"},
        {"count of one draw", DrawCountLabel(0), "Wednesday March  8, 1995      (1 Draw)"},
        {"six spaces before the count", DrawCountLabel(1), "Saturday March 11, 1995       (2 Draws)"},
        {"five spaces before the count", DrawCountLabel(216), "Wednesday April  2, 1997      (217 Draws)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.name;
    // The date is padded to 29 characters before " (", so the counts line up: 23 characters with 7
    // blanks and 24 with 6 both put the parenthesis at offset 30.
    EXPECT_EQ(DrawCountLabel(1).find(" (2 Draws)"), 29u);
}

// Every index the program can show, against a walk through the calendar day by day
// (every fourth year is a leap year from 1901 to 2099) from Wednesday March 8, 1995:
// each draw three or four days after the one before, and the first of every month it
// reaches on the weekday the walk gives it.
TEST(DrawCalendar, EveryIndexFallsOnItsDayOfTheWalk)
{
    constexpr int kLengths[] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = 8;
    int month = 3;
    int year = 1995;
    int weekday = 4; // Wednesday, 1 = Sunday
    const auto advance = [&](int days) {
        for (int step = 0; step < days; ++step) {
            weekday = weekday % 7 + 1;
            const int length = month == 2 && year % 4 == 0 ? 29 : kLengths[month];
            if (++day > length) {
                day = 1;
                month = month % 12 + 1;
                // The month has already moved on here, so the year grows on the step from December
                // into January.
                year += month == 1 ? 1 : 0;
                ASSERT_EQ(MonthFirstWeekday(month, year), weekday) << month << '/' << year;
                // The month checked is the one just finished, which for January is December of the
                // year before.
                ASSERT_EQ(MonthLength(month == 1 ? 12 : month - 1, month == 1 ? year - 1 : year), length)
                    << month << '/' << year;
            }
        }
    };
    for (int index = 0; index <= DrawHistory::kMaxTotalDraws; ++index) {
        if (index > 0)
            advance(index % 2 == 1 ? 3 : 4);
        // A failed ASSERT inside advance returns from the lambda alone, so the loop must stop here
        // itself instead of going on from a half-made step.
        if (HasFatalFailure())
            return;
        const DrawDate date = DrawDateOf(index);
        ASSERT_EQ(date.weekday, index % 2 == 1 ? "Saturday" : "Wednesday") << index;
        ASSERT_EQ(date.day, day) << index;
        ASSERT_EQ(date.month, month) << index;
        ASSERT_EQ(date.year, year) << index;
    }
}

TEST(DrawCalendar, MonthFirstWeekdayAndLength)
{
    // 2000 is a leap year but 1900 and 2100 are not, which the walk's simple fourth-year rule
    // cannot show.
    const struct {
        int month;
        int year;
        int firstWeekday; // 0: not asked, the calendar never reaches that month
        int length;
    } cases[] = {
        {3, 1995, 4, 31}, {2, 1996, 5, 29}, {2, 2000, 3, 29}, {3, 1997, 7, 31},
        {4, 1997, 3, 30}, {2, 1900, 0, 28}, {2, 2100, 2, 28}, {1, 2001, 2, 31},
    };
    for (const auto& c : cases) {
        if (c.firstWeekday != 0) {
            EXPECT_EQ(MonthFirstWeekday(c.month, c.year), c.firstWeekday) << c.month << '/' << c.year;
        }
        EXPECT_EQ(MonthLength(c.month, c.year), c.length) << c.month << '/' << c.year;
    }
}

TEST(DrawCalendar, MonthGridPlacesEveryDay)
{
    // March 1997 starts on a Saturday: the 1st takes the last cell of the first row, and 30 and 31
    // spill into the sixth.
    const MonthGridCells march1997 = MonthGrid(3, 1997);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(march1997[0][column], "  ") << "column " << column + 1;
    EXPECT_EQ(march1997[0][6], " 1");
    EXPECT_EQ(march1997[5][0], "30");
    EXPECT_EQ(march1997[5][1], "31");
    EXPECT_EQ(march1997[5][2], "  ");

    // February 1996 starts on a Thursday, column index 4, so the 29th is cell 4 + 28 = 32, row
    // index 4 and column index 4.
    const MonthGridCells february1996 = MonthGrid(2, 1996);
    EXPECT_EQ(february1996[4][4], "29");
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(february1996[5][column], "  ") << "row 6 column " << column + 1;
}

TEST(DrawCalendar, NamesAreTheCalendarsOwn)
{
    EXPECT_EQ(DayNames[0], "Sunday");
    EXPECT_EQ(DayNames[6], "Saturday");
    EXPECT_EQ(MonthNames[1], "January");
    EXPECT_EQ(MonthNames[12], "December");
}

} // namespace
