#pragma once

#include <array>
#include <string_view>

// The names of weekdays and months in the languages results files are written in, for
// reading their dates (the analyzer writes English only). Another language is one row
// of the table in DateWords.cpp.
struct DateLanguage {
    std::string_view language;
    std::array<std::string_view, 7> weekdays; // [0] = Sunday
    std::array<std::string_view, 12> months;  // [0] = January
};

// Matches a word of a date to a weekday or a month of any language, in full or cut
// short ("Mar", "März", "févr", "Sept", "Mi"), without regard to case or accents. A
// short form that fits names of two different months or weekdays ("jui": juin or
// juillet) is none.
class DateWords {
public:
    // The month 1..12, or 0.
    static int Month(std::string_view word);

    // The weekday 0..6, Sunday first, or -1.
    static int Weekday(std::string_view word);

    // Words that stand between a date's parts and say nothing: "de" in "11 de marzo de
    // 1995", "feira" in "quarta-feira".
    static bool IsFiller(std::string_view word);
};
