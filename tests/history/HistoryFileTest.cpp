/*
 * Checks the text form of a draw history: writing one line per draw, reading it back, keeping a
 * user's comment lines on a save, and refusing damaged files with a line number and a reason. Most
 * cases start from the built-in history's text, change one line through WithLine and read the
 * result. The written header takes two lines, so draw k stands on line k + 3. The last tests tie
 * the largest history to the 16-bit day count behind the dates.
 */
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

std::string BuiltInText()
{
    return HistoryFile::Text(DrawHistory::BuiltIn());
}

// The text with the line that starts with `prefix` replaced.
std::string WithLine(std::string text, const std::string& prefix, const std::string& line)
{
    // The newline in the search keeps "5 " from matching inside "15 ", and the blank in the prefix
    // keeps "100 " from matching "1000 ". The prefix must therefore start a line after the first
    // one, and the + 1 steps over the newline found.
    const std::size_t at = text.find("\n" + prefix) + 1;
    // The line's own newline stays in place, so the replacement brings none at its end, though it
    // may hold several lines or end in a carriage return.
    const std::size_t end = text.find('\n', at);
    return text.replace(at, end - at, line);
}

TEST(HistoryFile, WritesOneReadableLinePerDraw)
{
    const std::string text = BuiltInText();
    // A newline on both sides shows that this is the whole line, with nothing before the index or
    // after the sixth number.
    EXPECT_NE(text.find("\n0 1995-03-08 6 8 17 19 34 41\n"), std::string::npos);
    EXPECT_NE(text.find("\n1 1995-03-11 5 8 16 33 40 44\n"), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n216 1997-04-02 15 18 20 41 43 44\n"));
    EXPECT_TRUE(text.starts_with("# "));
}

TEST(HistoryFile, ReadsBackWhatItWrote)
{
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(209, {3, 12, 17, 25, 31, 40});
    // The store above raised the total to 218, so row 10 is now archive draw 218 - 209 + 10 = 19.
    // The round trip thus carries both an added and a corrected draw.
    history.StoreDraw(10, {1, 2, 3, 4, 5, 6});
    const HistoryFileReading reading = HistoryFile::Read(HistoryFile::Text(history));
    ASSERT_EQ(reading.outcome, ReadOutcome::Read) << reading.problem;
    ASSERT_EQ(reading.draws.size(), 218u);
    for (int index = 0; index < 218; ++index)
        EXPECT_EQ(reading.draws[static_cast<std::size_t>(index)], history.ArchiveDraw(index)) << index;
}

TEST(HistoryFile, AcceptsCommentsBlankLinesSpacingAndWindowsLineEnds)
{
    std::string text = BuiltInText();
    // Leading blanks, a tab, runs of blanks and trailing blanks are mixed in one line. The
    // carriage return joins the newline WithLine leaves in place to form a Windows line end.
    text = WithLine(text, "5 ", "  5\t1995-03-25   1 2 3 4 5 6  \r");
    text.insert(0, "\n   \n# my own note\n");
    const HistoryFileReading reading = HistoryFile::Read(text);
    ASSERT_EQ(reading.outcome, ReadOutcome::Read) << reading.problem;
    EXPECT_EQ(reading.draws[5], (DrawNumbers{1, 2, 3, 4, 5, 6}));
}

// The comment and blank lines of the file a save replaces stay where they stood
// among the draws; those after its last draw stay at the end.
TEST(HistoryFile, KeepsTheCommentLinesOfTheFileItReplaces)
{
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    DrawHistory longer = builtIn;
    longer.StoreDraw(DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
    std::string mine = "\xEF\xBB\xBF# mine\r\n";
    // The offset comes from the unchanged text but fits the changed one too, because the line of
    // draw 3 lies behind that of draw 0. Cutting there drops the standard header, leaving the
    // user's own first line in its place. The replacement adds a blank line and an indented
    // comment between draws 3 and 4.
    mine += WithLine(BuiltInText(), "3 ", "3 1995-03-18 1 4 13 16 29 32\n\n  # before 4\r")
                .substr(BuiltInText().find("\n0 ") + 1);
    mine += "# after the last\n";
    struct Case {
        const char* name;
        // A reference, so the two histories declared above must outlive the table.
        const DrawHistory& history;
        std::string replaced;
        std::vector<std::string> lines; // in this order, whole lines
    };
    const Case cases[] = {
        {"no file yet: the header", builtIn, "", {"# Velmora 'Lotto 6/44' draw history.", "0 1995-03-08"}},
        {"the file's own lines instead of the header",
         builtIn,
         mine,
         {"# mine", "0 1995-03-08", "3 1995-03-18", "", "  # before 4", "4 1995-03-22", "216 1997-04-02",
          "# after the last"}},
        {"a new draw comes before the closing lines",
         longer,
         mine,
         {"216 1997-04-02", "217 1997-04-05 1 2 3 4 5 6", "# after the last"}},
    };
    for (const Case& each : cases) {
        const std::string text = HistoryFile::Text(each.history, each.replaced);
        // The position just behind the last match. Searching onward from it makes the expected
        // lines appear in the listed order, not merely somewhere in the text.
        std::size_t at = 0;
        for (const std::string& line : each.lines) {
            // Entries match from the start of a line and need not reach its end, so "4 1995-03-22"
            // leaves its numbers open. An empty entry leaves at one past the newline it matched;
            // going back one character lets that newline also begin the next entry.
            const std::size_t found = text.find("\n" + line, at == 0 ? 0 : at - 1);
            // The first line of the text has no newline before it and needs its own test.
            const bool first = at == 0 && text.starts_with(line);
            ASSERT_TRUE(first || found != std::string::npos) << each.name << ": no line " << line << " after " << at;
            at = first ? line.size() : found + 1 + line.size();
        }
        // The standard header opens a new file but must not be added to a file that brings its own
        // lines.
        EXPECT_EQ(text.find("# Velmora"), each.replaced.empty() ? 0 : std::string::npos) << each.name;
        const HistoryFileReading reading = HistoryFile::Read(text);
        ASSERT_EQ(reading.outcome, ReadOutcome::Read) << each.name << ": " << reading.problem;
        EXPECT_EQ(reading.draws.size(), static_cast<std::size_t>(each.history.TotalDraws())) << each.name;
    }
}

// The same history as written by other editors and systems.
TEST(HistoryFile, AcceptsEveryLineEndAndAByteOrderMark)
{
    const std::string text = BuiltInText();
    // Rewrites the line feeds as the given line end; the other characters pass through unchanged.
    const auto replaced = [&text](std::string_view lineEnd) {
        std::string out;
        for (char c : text)
            out += c == '\n' ? std::string(lineEnd) : std::string(1, c);
        return out;
    };
    struct Case {
        const char* name;
        std::string text;
        // The same for all the cases: a carriage return with its line feed counts as one line end,
        // and a byte order mark adds no line.
        int faultyLine; // the line a fault on draw 100 is reported on
    };
    const Case cases[] = {
        {"Unix line ends", text, 103},
        {"Windows line ends", replaced("\r\n"), 103},
        {"old Mac line ends", replaced("\r"), 103},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF" + text, 103},
        {"a byte order mark and Windows line ends", "\xEF\xBB\xBF" + replaced("\r\n"), 103},
    };
    for (const auto& c : cases) {
        const HistoryFileReading reading = HistoryFile::Read(c.text);
        ASSERT_EQ(reading.outcome, ReadOutcome::Read) << c.name << ": " << reading.problem;
        EXPECT_EQ(reading.draws, HistoryFile::Read(text).draws) << c.name;
        std::string damaged = c.text;
        // Turns index 100 into 101, an index out of place, which leaves the length and the line
        // count as they were.
        damaged.replace(damaged.find("100 1996-02-21"), 3, "101");
        const HistoryFileReading faulty = HistoryFile::Read(damaged);
        EXPECT_EQ(faulty.line, c.faultyLine) << c.name << ": " << faulty.problem;
    }
    // A byte order mark anywhere but at the start is not a blank.
    EXPECT_EQ(HistoryFile::Read(WithLine(text, "5 ",
                                         "\xEF\xBB\xBF"
                                         "5 1995-03-25 1 2 3 4 5 6"))
                  .line,
              8);
}

TEST(HistoryFile, RejectsAFileWithTheLineAndTheFault)
{
    struct Case {
        const char* name;
        std::string line; // replaces the line of draw 100, which is line 103
        std::string problem;
    };
    // "1OO" is written with two letters O. The twenty-digit number is too large even for 64 bits,
    // and it is refused as no whole number instead of wrapping into the range.
    const Case cases[] = {
        {"too few fields", "100 1996-02-21 1 2 3 4 5", "expected the index, the date and six numbers"},
        {"too many fields", "100 1996-02-21 1 2 3 4 5 6 7", "(8 fields), found 9"},
        {"index not a number", "1OO 1996-02-21 1 2 3 4 5 6", "the index \"1OO\" is not a whole number"},
        {"index out of place", "101 1996-02-21 1 2 3 4 5 6", "the index is 101, expected 100"},
        {"date off the schedule", "100 1996-02-22 1 2 3 4 5 6", "the date \"1996-02-22\" is not the date of draw 100"},
        {"number too large", "100 1996-02-21 1 2 3 4 5 45", "the number 45 lies outside 1..44"},
        {"number zero", "100 1996-02-21 0 2 3 4 5 6", "the number 0 lies outside 1..44"},
        {"number negative", "100 1996-02-21 -1 2 3 4 5 6", "the number -1 lies outside 1..44"},
        {"number with a sign", "100 1996-02-21 +1 2 3 4 5 6", "the number \"+1\" is not a whole number"},
        {"number not a number", "100 1996-02-21 1 2 3 x 5 6", "the number \"x\" is not a whole number"},
        {"number overflowing", "100 1996-02-21 1 2 3 4 5 99999999999999999999",
         "the number \"99999999999999999999\" is not a whole number"},
        {"repeated number", "100 1996-02-21 1 2 3 3 5 6", "the number 3 appears twice"},
        {"unsorted numbers", "100 1996-02-21 1 2 4 3 5 6", "the numbers are not in ascending order"},
    };
    // Draw 100 falls 50 * 7 = 350 days after the first. If this date were wrong, the lines below
    // would fail for their date instead of the fault they are meant to show.
    ASSERT_EQ(HistoryFile::DateField(100), "1996-02-21");
    for (const auto& c : cases) {
        const HistoryFileReading reading = HistoryFile::Read(WithLine(BuiltInText(), "100 ", c.line));
        EXPECT_EQ(reading.outcome, ReadOutcome::Damaged) << c.name;
        EXPECT_EQ(reading.line, 103) << c.name;
        EXPECT_NE(reading.problem.find(c.problem), std::string::npos) << c.name << ": " << reading.problem;
        EXPECT_TRUE(reading.draws.empty()) << c.name;
    }
}

TEST(HistoryFile, RejectsTooFewDrawsAndAnEmptyFile)
{
    DrawHistory history = DrawHistory::FromArchive(std::vector<DrawNumbers>(208, DrawNumbers{1, 2, 3, 4, 5, 6}));
    std::string text = HistoryFile::Text(history);
    EXPECT_EQ(HistoryFile::Read(text).outcome, ReadOutcome::Read);
    text = text.substr(0, text.rfind("207 "));
    const HistoryFileReading reading = HistoryFile::Read(text);
    EXPECT_EQ(reading.outcome, ReadOutcome::Damaged);
    EXPECT_EQ(reading.line, 0);
    EXPECT_EQ(reading.problem, "the file holds 207 draws; a history needs at least 208");
    EXPECT_EQ(HistoryFile::Read("").outcome, ReadOutcome::Damaged);
    // The length is given because the bytes include zeros, at which a plain literal would end.
    EXPECT_EQ(HistoryFile::Read(std::string("\0\0\0\xff", 4)).outcome, ReadOutcome::Damaged);
}

TEST(HistoryFile, RejectsMoreDrawsThanTheAnalyzerCanDate)
{
    const std::vector<DrawNumbers> draws(DrawHistory::kMaxTotalDraws, DrawNumbers{1, 2, 3, 4, 5, 6});
    std::string text = HistoryFile::Text(DrawHistory::FromArchive(draws));
    EXPECT_EQ(HistoryFile::Read(text).outcome, ReadOutcome::Read);
    text += std::to_string(DrawHistory::kMaxTotalDraws) + " " + HistoryFile::DateField(DrawHistory::kMaxTotalDraws)
            + " 1 2 3 4 5 6\n";
    const HistoryFileReading reading = HistoryFile::Read(text);
    EXPECT_EQ(reading.outcome, ReadOutcome::Damaged);
    EXPECT_EQ(reading.line, DrawHistory::kMaxTotalDraws + 3);
    EXPECT_NE(reading.problem.find("more than 9359 draws"), std::string::npos) << reading.problem;
}

// The day count DrawDateOf works with for draw k, which must fit 16 bits.
int DayCount(int index)
{
    // For draw 9359 this gives 4679 * 7 + 8 + 3 = 32764, which fits; draw 9360 would give 4680 * 7
    // + 8 = 32768, one more than the largest 16-bit value.
    return (index / 2) * 7 + 8 + (index % 2 == 1 ? 3 : 0);
}

TEST(HistoryLimits, TheLargestHistoryDatesEveryIndexItShowsRight)
{
    constexpr int kLargest = DrawHistory::kMaxTotalDraws;
    // Shown indices run up to TotalDraws itself, the next draw of the data entry.
    EXPECT_LE(DayCount(kLargest), std::numeric_limits<std::int16_t>::max());
    // Together with the check above, this shows the limit to be the largest that works, so raising
    // it by one breaks the dates.
    EXPECT_GT(DayCount(kLargest + 1), std::numeric_limits<std::int16_t>::max());
    EXPECT_LE(kLargest, std::numeric_limits<std::int16_t>::max());
    // 9358 / 208 is 44, far inside 8 bits.
    EXPECT_LE((kLargest - 1) / 208, std::numeric_limits<std::uint8_t>::max());

    using namespace std::chrono;
    const sys_days first = year{1995} / March / 8;
    for (int index = 0; index <= kLargest; ++index) {
        // Library dates serve as an independent calendar here, leap years included, from the first
        // draw on.
        const year_month_day expected{first + days{(index / 2) * 7 + (index % 2) * 3}};
        const DrawDate date = DrawDateOf(index);
        ASSERT_EQ(date.year, static_cast<int>(expected.year())) << "index " << index;
        ASSERT_EQ(date.month, static_cast<int>(static_cast<unsigned>(expected.month()))) << "index " << index;
        ASSERT_EQ(date.day, static_cast<int>(static_cast<unsigned>(expected.day()))) << "index " << index;
        // c_encoding counts from 0 = Sunday, the same order as DayNames.
        ASSERT_EQ(date.weekday, DayNames[weekday(sys_days(expected)).c_encoding()]) << "index " << index;
    }
}

TEST(HistoryLimits, StoreDrawRefusesANewDrawBeyondTheLargestHistory)
{
    // One draw short of the limit, so the first store fills the history and the second must be
    // refused.
    std::vector<DrawNumbers> draws(DrawHistory::kMaxTotalDraws - 1, DrawNumbers{1, 2, 3, 4, 5, 6});
    DrawHistory history = DrawHistory::FromArchive(draws);
    EXPECT_EQ(history.StoreDraw(209, {7, 8, 9, 10, 11, 12}), StoreOutcome::Stored);
    EXPECT_EQ(history.TotalDraws(), DrawHistory::kMaxTotalDraws);
    EXPECT_EQ(history.StoreDraw(209, {7, 8, 9, 10, 11, 13}), StoreOutcome::HistoryFull);
    EXPECT_EQ(history.TotalDraws(), DrawHistory::kMaxTotalDraws);
    EXPECT_EQ(history.DrawArchive().size(), static_cast<std::size_t>(DrawHistory::kMaxTotalDraws));
    // The refused draw left the rows as they were: row 208 still holds the last one stored.
    EXPECT_EQ(history.RecentDraws()[208], (DrawNumbers{7, 8, 9, 10, 11, 12}));
    // A full history still takes corrections, because they add no draw.
    EXPECT_EQ(history.StoreDraw(208, {7, 8, 9, 10, 11, 13}), StoreOutcome::Stored);
    EXPECT_EQ(history.ArchiveDraw(DrawHistory::kMaxTotalDraws - 1), (DrawNumbers{7, 8, 9, 10, 11, 13}));
}

} // namespace
