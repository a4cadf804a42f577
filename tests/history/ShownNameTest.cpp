/*
 * Checks that ShownName passes valid UTF-8 through and turns control characters and malformed
 * bytes into \xHH with upper-case digits, and that QuotedField shows the start of a field the same
 * way between quotes. Both tests run from tables, a row to a test. The expected strings double the
 * backslash, so an escape is compared as four visible characters.
 */
#include "history/QuotedField.h"
#include "history/ShownName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ShownCase {
    const char* name;
    // A std::string and not a char pointer, so that the NUL row can hold three bytes with the zero
    // in the middle.
    std::string given;
    std::string shown;
};

const ShownCase kShownCases[] = {
    {"PrintableAsciiAsItIs", "results 1997.csv", "results 1997.csv"},
    {"AnEscapeSequenceEscaped", "\x1B[31mRED", "\\x1B[31mRED"},
    {"NewlineTabAndDeleteEscaped", "a\nb\tc\x7F", "a\\x0Ab\\x09c\\x7F"},
    {"ANulEscaped", std::string("a\0b", 3), "a\\x00b"},
    {"FullWidthDigitsAsThemselves", "\xEF\xBC\x90\xEF\xBC\x91", "\xEF\xBC\x90\xEF\xBC\x91"},
    {"LatinLettersAsThemselves", "r\xC3\xA9sultats", "r\xC3\xA9sultats"},
    {"AnEmojiAsItself", "\xF0\x9F\x8E\xB2", "\xF0\x9F\x8E\xB2"},
    {"ALatin1ByteEscaped", "r\xE9sultats", "r\\xE9sultats"},
    {"AC1ControlEscaped",
     "a\xC2\x9B"
     "b",
     "a\\xC2\\x9Bb"},
    {"AnOverlongSlashEscaped", "\xC0\xAF", "\\xC0\\xAF"},
    {"ASurrogateEscaped", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
    {"ASequenceCutShortEscaped", "\xEF\xBC", "\\xEF\\xBC"},
};

class ShownNameTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownNameTest, ShowsValidTextAsItIsAndEscapesTheRest)
{
    EXPECT_EQ(ShownName(GetParam().given), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Names, ShownNameTest, testing::ValuesIn(kShownCases),
                         [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

struct QuotedCase {
    const char* name;
    std::string field;
    // The limit counts bytes of the field before escaping: six 0x80 bytes cut at 4 show as four
    // escapes, sixteen characters. Quotes and dots come on top, and the dots appear just when
    // something was cut.
    std::size_t shown;
    std::string quoted;
};

const QuotedCase kQuotedCases[] = {
    {"Whole", "1997-04-05", 20, "\"1997-04-05\""},
    {"CutLong", "abcdefghij", 4, "\"abcd...\""},
    {"ControlsEscaped", "\x1B[31m6", 12, "\"\\x1B[31m6\""},
    {"FullWidthDigitsAsThemselves", "\xEF\xBC\x90\xEF\xBC\x91", 12, "\"\xEF\xBC\x90\xEF\xBC\x91\""},
    // The second digit's three bytes do not fit in four: it is left out, not shown as bytes.
    {"CutBeforeASplitCharacter", "\xEF\xBC\x90\xEF\xBC\x91", 4, "\"\xEF\xBC\x90...\""},
    {"CutInBinaryBytes", "\x80\x80\x80\x80\x80\x80", 4, "\"\\x80\\x80\\x80\\x80...\""},
};

class QuotedFieldTest : public testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedFieldTest, QuotesTheFieldsStartAsShownNameShowsIt)
{
    EXPECT_EQ(QuotedField(GetParam().field, GetParam().shown), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(Fields, QuotedFieldTest, testing::ValuesIn(kQuotedCases),
                         [](const testing::TestParamInfo<QuotedCase>& info) { return std::string(info.param.name); });

} // namespace
