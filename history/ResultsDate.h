#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How a slashed date such as 03/04/1996 is read: 3 April or March 4.
enum class DateOrder : std::uint8_t { Unstated, DayFirst, MonthFirst };

// OrderUnsettled: a slashed date reads either way and no order was given.
enum class DateOutcome : std::uint8_t { Draw, Fault, OrderUnsettled };

// A results file's date turned into the draw it names, or the fault in words.
struct DateReading {
    DateOutcome outcome = DateOutcome::Fault;
    int index = 0;
    std::string problem;
};

// What a slashed date says about the order of its day and month.
enum class SlashedEvidence : std::uint8_t { NotSlashed, Either, DayFirst, MonthFirst, Neither };

// The dates a results file may use: 1995-03-08 (also with dots or slashes, the year
// first), 19950308, 08.03.1995, 03/08/1995 (month first), 08/03/1995 (day first), month
// names in full or cut short in the languages DateWords knows ("8 March 1995",
// "08-Mar-1995", "Mar 8th, 1995", "sábado 11 de marzo de 1995", a weekday before them, as
// in the analyzer's own "Wednesday March 8, 1995"), two-digit years (95 for 1995, 24 for
// 2024), and any of them with a time of day after it, which is left out. A date must
// fall on a draw day, from the first draw to the last one a history can hold; its draw
// index follows from the date.
class ResultsDate {
public:
    static DateReading Read(std::string_view field, DateOrder order);

    // Whether the field is a slashed date, and which order a part above 12 settles.
    static SlashedEvidence Evidence(std::string_view field);

    // True when the field has the shape of one of the dates, valid or not.
    static bool LooksLikeDate(std::string_view field);

    // "Wednesday March 8, 1995", the day without padding.
    static std::string Words(int index);
};
