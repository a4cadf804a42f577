/*
 * Wraps a sample help text at several widths and checks the result in two ways: by properties that
 * hold at each width tried, and by exact lines at chosen widths. LinesOf splits the output for
 * line checks, while Words removes the layout so that only the wording and its order are compared.
 */
#include "app/HelpLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // The rest after the last newline is a line too, even when empty, so "a\n\nb" gives "a", ""
    // and "b". The blank line checked at wide[7] depends on this.
    lines.push_back(text.substr(start));
    return lines;
}

// The words of a text, whatever its lines.
std::string Words(const std::string& text)
{
    std::string words;
    // A space is written only when the next word begins, so blanks at either end vanish and any
    // mix of spaces and newlines between words becomes one space.
    bool blank = true;
    for (const char character : text) {
        const bool space = character == ' ' || character == '\n';
        if (!space && blank && !words.empty())
            words += ' ';
        if (!space)
            words += character;
        blank = space;
    }
    return words;
}

// What Qt's parser writes: its description paragraph, options with descriptions it
// wrapped at its own width in their column, and our commands and statuses in theirs.
const std::string kHelp =
    "Usage: lotto-analyzer report [options] KIND [FILE|-]\n"
    "Write the figures of a window, the fair-draw test or a summary per number, as text, "
    "CSV or JSON.\n"
    "\n"
    "Options:\n"
    "  -h, --help         Show this help.\n"
    "  --period <PERIOD>  The period: 2-years, 1-year, 6-months, 3-months, 6-weeks,\n"
    "                     or all (since March 8, 1995); 2-years when left out, all\n"
    "                     for numbers.\n"
    "\n"
    "Commands:\n"
    "  check N1 .. N6 | --file FILE  Check tickets against the draws: matches of 3 to 6 "
    "numbers beside what a fair draw gives.\n"
    "  1  refused or failed, nothing changed (a fault in a file’s content too): a results or "
    "ticket file with a bad line";

TEST(HelpLayout, EveryLineFitsTheWidthAndKeepsEveryWordInOrder)
{
    for (const int width : {40, 60, 80, 100, 200}) {
        const std::string wrapped = HelpLayout::Wrapped(kHelp, width);
        for (const std::string& line : LinesOf(wrapped)) {
            int columns = 0;
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so the
            // three-byte ’ in the sample counts as one column.
            for (const char byte : line)
                columns += (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U ? 1 : 0;
            // Strictly less: a line may fill at most width - 1 columns.
            EXPECT_LT(columns, width) << "width " << width << ": '" << line << "'";
        }
        EXPECT_EQ(Words(wrapped), Words(kHelp)) << "width " << width;
    }
}

TEST(HelpLayout, ADescriptionHangsInItsColumn)
{
    const std::vector<std::string> wide = LinesOf(HelpLayout::Wrapped(kHelp, 120));
    // Qt's three lines of --period become one where the width has room for it.
    EXPECT_EQ(wide[5],
              "  --period <PERIOD>  The period: 2-years, 1-year, 6-months, 3-months, 6-weeks, or all (since "
              "March 8, 1995); 2-years");
    EXPECT_EQ(wide[6], "                     when left out, all for numbers.");
    EXPECT_EQ(wide[7], "");

    const std::vector<std::string> narrow = LinesOf(HelpLayout::Wrapped(kHelp, 60));
    EXPECT_EQ(narrow[1], "Write the figures of a window, the fair-draw test or a");
    EXPECT_EQ(narrow[2], "summary per number, as text, CSV or JSON.");
    // The name and its two spaces take 32 columns. "Check tickets against the" ends at column 57,
    // and "draws:" would bring it to 64, so it moves to the next line, indented by 32.
    const auto check =
        std::find(narrow.begin(), narrow.end(), "  check N1 .. N6 | --file FILE  Check tickets against the");
    ASSERT_NE(check, narrow.end()) << HelpLayout::Wrapped(kHelp, 60);
    EXPECT_EQ(check[1], "                                draws: matches of 3 to 6");
    // The hanging indent follows each entry's own column: the status "1" puts its text at column
    // 5.
    EXPECT_EQ(narrow.back(), "     bad line");
}

TEST(HelpLayout, AColumnTooFarRightPutsTheDescriptionBelowTheName)
{
    // At width 40 a description starting at column 32 would have 7 columns left, too few for
    // "tickets.", so it goes below the name with an indent of 8.
    const std::vector<std::string> lines =
        LinesOf(HelpLayout::Wrapped("  check N1 .. N6 | --file FILE  Check tickets.", 40));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "  check N1 .. N6 | --file FILE");
    EXPECT_EQ(lines[1], "        Check tickets.");
}

TEST(HelpLayout, AWidthNarrowerThanTheLeastIsTheLeast)
{
    // A width of 10 is raised to the minimum instead of being refused, so both calls have to give
    // the same text.
    EXPECT_EQ(HelpLayout::Wrapped(kHelp, 10), HelpLayout::Wrapped(kHelp, HelpLayout::kNarrowestWidth));
}

} // namespace
