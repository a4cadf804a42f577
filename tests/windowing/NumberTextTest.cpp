/*
 * Pins down how numbers become text for the views: integers padded on the left, fixed-point values
 * with a given number of decimals, and text filled to a width. Fixed-point output must equal that
 * of printf, checked first on chosen edge cases and then on a wide grid.
 */
#include "windowing/NumberText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

TEST(NumberText, RightAlignedIntegers)
{
    struct Case {
        int value, width;
        const char* text;
    };
    // The width is a minimum and the sign counts towards it: -3 in 3 gets one space, while 1234 in
    // 3 is written in full. The lowest int is spelled as a subtraction because 2147483648 does not
    // fit an int.
    const Case cases[] = {{7, 2, " 7"},
                          {44, 2, "44"},
                          {5, 3, "  5"},
                          {0, 3, "  0"},
                          {208, 3, "208"},
                          {18, 4, "  18"},
                          {1234, 3, "1234"},
                          {-3, 3, " -3"},
                          {-25, 2, "-25"},
                          {0, 0, "0"},
                          {-2147483647 - 1, 4, "-2147483648"}};
    for (const auto& c : cases)
        EXPECT_EQ(RightAlignedText(c.value, c.width), c.text) << c.value << " in " << c.width;
}

TEST(NumberText, FixedPointRoundsAsPrintfDoes)
{
    struct Case {
        const char* name;
        double value;
        int decimals;
        const char* text;
    };
    // Rounding follows the stored binary value. 0.125 is exact, so the tie goes to the even digit,
    // 0.12, while 2.675 is stored slightly below its decimal form and gives 2.67.
    const Case cases[] = {
        {"positive", 0.1234, 4, "0.1234"},
        {"negative", -0.0567, 4, "-0.0567"},
        {"digit before the point", 0.5, 2, "0.50"},
        {"rounded up", 13.6363, 2, "13.64"},
        {"small negative keeps its sign", -0.00004, 4, "-0.0000"},
        {"binary half rounds to even", 0.125, 2, "0.12"},
        {"whole hundred", 100, 2, "100.00"},
        {"three decimals", 0.77459, 3, "0.775"},
        {"just below a half in binary", 2.675, 2, "2.67"},
        {"negative zero", -0.0, 2, "-0.00"},
        {"rounded into a new digit", 9.9996, 3, "10.000"},
        {"no decimals", 2.5, 0, "2"},
        {"large", 1e21, 1, "1000000000000000000000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FixedPointText(c.value, c.decimals), c.text) << c.name;
}

TEST(NumberText, FixedPointMatchesPrintfAcrossTheRangeTheViewsUse)
{
    // Correlations, percentages and rises per thousand draws, on a fine grid and on
    // values that are no short decimal.
    int differing = 0;
    std::string first;
    for (int step = -200000; step <= 200000; step += 11) {
        for (const double value : {step / 1000.0, step / 3.0e3, step * 0.000173}) {
            for (int decimals = 0; decimals <= 4; ++decimals) {
                // Ample room: the longest text here is -200.0000, nine characters.
                char expected[64];
                std::snprintf(expected, sizeof expected, "%.*f", decimals, value);
                // Mismatches are counted instead of reported singly, as the loops make over half a
                // million comparisons. The counter rises only on a mismatch, and only the first
                // one is kept for the message.
                if (FixedPointText(value, decimals) != expected && differing++ == 0)
                    first = expected;
            }
        }
    }
    EXPECT_EQ(differing, 0) << "first expected " << first;
}

TEST(NumberText, LeftFillingNeverCuts)
{
    EXPECT_EQ(LeftFilled("0.00", 7), "   0.00");
    EXPECT_EQ(LeftFilled("-0.0798", 8), " -0.0798");
    EXPECT_EQ(LeftFilled("100.00", 5), "100.00");
    EXPECT_EQ(LeftFilled("", 2), "  ");
}

} // namespace
