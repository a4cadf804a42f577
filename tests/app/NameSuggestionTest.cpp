/*
 * Checks the suggestion offered for a mistyped word: the closest name in a list, the count of
 * edits behind it, and the text shown to the user. An empty result means that no name is close
 * enough or that the choice is not clear.
 */
#include "app/NameSuggestion.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr std::array<std::string_view, 5> kCommands = {"import", "export", "picture", "report", "check"};
constexpr std::array<std::string_view, 4> kKinds = {"frequency", "frequency-chart", "fair-draw", "trend"};

struct SuggestionCase {
    const char* name;
    // A view of one of the constant arrays above, which last for the whole run.
    std::span<const std::string_view> names;
    std::string_view word;
    std::optional<std::string_view> expected;
};

// A name the word begins goes before a nearer one: "frequency-c" is two edits from "frequency" and
// four from "frequency-chart", yet the longer is expected. "freq" begins both, so nothing is
// suggested.
const SuggestionCase kCases[] = {
    {"ALetterLeftOut", kCommands, "imprt", "import"},
    {"TwoNeighboursSwapped", kCommands, "exprot", "export"},
    {"ALetterTooMany", kCommands, "checkk", "check"},
    {"ALetterChanged", kCommands, "reprot", "report"},
    {"TheNearerOfTwoCloseNames", kKinds, "frequncy", "frequency"},
    {"AWordCutShortNamesTheOneItBegins", kKinds, "frequency-c", "frequency-chart"},
    {"AShortWordBegunByTwoNames", kKinds, "freq", std::nullopt},
    {"ADifferentWord", kCommands, "zebra", std::nullopt},
    {"TooManyEditsForAShortWord", kCommands, "xyz", std::nullopt},
    {"NothingTyped", kCommands, "", std::nullopt},
};

class NameSuggestionTest : public testing::TestWithParam<SuggestionCase> {};

TEST_P(NameSuggestionTest, SuggestsTheNameMeant)
{
    const SuggestionCase& row = GetParam();
    EXPECT_EQ(NameSuggestion::Closest(row.word, row.names), row.expected) << row.word;
}

INSTANTIATE_TEST_SUITE_P(Words, NameSuggestionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<SuggestionCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(NameSuggestion, CountsEditsAsTheOptimalAlignmentDoes)
{
    EXPECT_EQ(NameSuggestion::Edits("", "abc"), 3);
    EXPECT_EQ(NameSuggestion::Edits("abc", "abc"), 0);
    // Swapping two neighbours costs one edit, where separate changes would cost two.
    EXPECT_EQ(NameSuggestion::Edits("ab", "ba"), 1);
    // Change k to s, change e to i, add g.
    EXPECT_EQ(NameSuggestion::Edits("kitten", "sitting"), 3);
}

TEST(NameSuggestion, SaysDidYouMeanOnlyWhenANameIsClose)
{
    EXPECT_EQ(NameSuggestion::DidYouMean("imprt", kCommands), "; did you mean 'import'?");
    EXPECT_EQ(NameSuggestion::DidYouMean("zebra", kCommands), "");
}

} // namespace
