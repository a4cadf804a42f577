/*
 * Checks how digit presses become numbers: a second digit completes a number at once, while a lone
 * digit waits until Finish ends it.
 */
#include "windowing/NumberTyping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// Keys as typed: a digit, or '.' for the end a pause, Space or Enter makes.
std::vector<int> NumbersOf(const std::string& keys)
{
    NumberTyping typing;
    std::vector<int> numbers;
    for (const char key : keys) {
        // Both calls give an empty optional while no number is complete, so a digit still waiting
        // when the keys run out is not collected.
        const std::optional<int> number = key == '.' ? typing.Finish() : typing.Digit(key - '0');
        if (number)
            numbers.push_back(*number);
    }
    return numbers;
}

TEST(NumberTyping, TwoDigitsEndANumberAtOnceAndOneWaitsForItsEnd)
{
    struct Case {
        const char* name;
        const char* keys;
        std::vector<int> numbers;
    };
    // In "123." the 2 completes 12, the 3 starts a new number and the '.' ends it. Typing does no
    // range check, so 45 comes out unchanged.
    const Case cases[] = {
        {"TwoDigits", "24", {24}},
        {"OneDigitWaits", "7", {}},
        {"OneDigitEnded", "7.", {7}},
        {"LeadingZero", "09", {9}},
        {"ZeroAlone", "0.", {0}},
        {"AboveTheNumbers", "45", {45}},
        {"ThreeDigitsAreTwoNumbers", "123.", {12, 3}},
        {"EndWithoutDigitsGivesNothing", "..", {}},
        {"EndedTwice", "5..", {5}},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(NumbersOf(testCase.keys), testCase.numbers) << testCase.name;
}

TEST(NumberTyping, PendingWhileADigitWaits)
{
    NumberTyping typing;
    EXPECT_FALSE(typing.Pending());
    typing.Digit(3);
    EXPECT_TRUE(typing.Pending());
    typing.Finish();
    EXPECT_FALSE(typing.Pending());
}

} // namespace
