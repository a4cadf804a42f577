/*
 * Checks that DateWords reads a word of several languages as a month from 1 to 12 or as a weekday,
 * with Wednesday 3 and Saturday 6, and answers 0 or -1 when the word fits none or more than one.
 */
#include "history/DateWords.h"

#include <gtest/gtest.h>

namespace {

TEST(DateWords, NamesAMonthOrAWeekdayOnlyWhenTheWordSettlesIt)
{
    struct Case {
        const char* word;
        int month;   // 0: none
        int weekday; // -1: none
    };
    const Case cases[] = {
        {"March", 3, -1},      {"M\u00C4RZ", 3, -1},
        {"marz", 3, -1},       {"f\u00E9vr.", 2, -1},
        {"Sept", 9, -1},       {"ao\u00FBt", 8, -1},
        {"mar\u00E7o", 3, -1}, {"jui", 0, -1}, // juin or juillet
        {"ma", 0, -1},                         // too short for a month
        {"Mi", 0, 3},                          // Mittwoch, mi\u00E9rcoles
        {"di", 0, -1},                         // Dienstag or dimanche
        {"Sa", 0, 6},          {"mercoled\u00EC", 0, 3},
        {"quarta", 0, 3},      {"qu", 0, -1}, // quarta or quinta
        {"12th", 0, -1},       {"", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateWords::Month(c.word), c.month) << c.word;
        EXPECT_EQ(DateWords::Weekday(c.word), c.weekday) << c.word;
    }
    EXPECT_TRUE(DateWords::IsFiller("de"));
    EXPECT_TRUE(DateWords::IsFiller("feira"));
    // "dez" starts with the filler "de" but is short for December in German and Portuguese, so a
    // filler has to match as a whole word.
    EXPECT_FALSE(DateWords::IsFiller("dez"));
}

} // namespace
