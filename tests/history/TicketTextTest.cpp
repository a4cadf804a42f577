/*
 * Runs one parameterised test over a table of ticket texts. Each text is read once and the
 * reported fault compared with the row's, an empty fault meaning success; only then are the
 * numbers written back out and checked.
 */
#include "history/TicketText.h"

#include <gtest/gtest.h>

namespace {

struct TicketCase {
    const char* name;
    const char* text;
    const char* problem; // empty for a good ticket
};

const TicketCase kCases[] = {
    {"BlanksApart", "3 12 17 25 31 40", ""},
    {"CommasAndAnyOrder", "40,3, 31,12\t17 25", ""},
    {"FiveNumbers", "3 12 17 25 31", "a ticket holds six numbers, not 5"},
    {"SevenNumbers", "3 12 17 25 31 40 41", "a ticket holds six numbers, not 7"},
    {"ANumberTwice", "3 12 17 25 31 3", "the number 3 is on the ticket twice"},
    {"Zero", "0 12 17 25 31 40", "\"0\" is not a number 1..44"},
    {"FortyFive", "3 12 17 25 31 45", "\"45\" is not a number 1..44"},
    {"AWord", "3 12 17 25 31 x1", "\"x1\" is not a number 1..44"},
    {"Nothing", "", "a ticket holds six numbers, not 0"},
};

class TicketTextTest : public testing::TestWithParam<TicketCase> {};

TEST_P(TicketTextTest, ReadsAGoodTicketAndNamesTheFaultOfABadOne)
{
    const TicketReading reading = TicketText::Read(GetParam().text);
    EXPECT_EQ(reading.problem, GetParam().problem);
    // The good rows share one set of numbers, so a single expected string serves them: "40,3,
    // 31,12\t17 25" must come back sorted and separated by single blanks. A good row with other
    // numbers would fail here.
    if (reading.problem.empty()) {
        EXPECT_EQ(TicketText::Written(reading.numbers), "3 12 17 25 31 40");
    }
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TicketCase>& info) { return std::string(info.param.name); });

} // namespace
