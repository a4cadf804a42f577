/*
 * Checks how ResultsImport::Plan turns the text of a results file into an ImportPlan against the
 * 217 built-in draws: Ready with the merged history, Conflicting, or Refused with a line and a
 * problem. The first tests use short hand-written texts for forms, faults, line ends, quotes,
 * conflicts and column lists. The later ones generate whole files of 320 draws through ShapeFile
 * and a row writer for each layout, then compare every merged draw and the account of the columns
 * taken. Draws are counted from 0, so index 217 is the first one the built-in history lacks, and
 * dates follow from the index alone.
 */
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"
#include "history/ResultsExport.h"
#include "history/ResultsImport.h"
#include "history/ResultsTable.h"
#include "history/TestDraws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The built-in history ends with draw 215 (Saturday March 29, 1997: 4 13 23 32 34 44)
// and draw 216 (Wednesday April 2, 1997: 15 18 20 41 43 44); 217 falls on April 5.
const DrawNumbers kNewDraw = Draw(3, 12, 17, 25, 31, 40);

// The draws are copied into a vector of their own, as the history they come from ends with this
// function.
std::vector<DrawNumbers> BuiltInDraws()
{
    const DrawHistory history = DrawHistory::BuiltIn();
    return {history.DrawArchive().begin(), history.DrawArchive().end()};
}

// Each call plans against the unchanged built-in draws, so held, added and conflicting counts are
// the same whatever was planned before.
ImportPlan Plan(const std::string& text, ImportOptions options = {})
{
    return ResultsImport::Plan(text, BuiltInDraws(), options);
}

ImportOptions WithOrder(DateOrder order)
{
    ImportOptions options;
    options.dateOrder = order;
    return options;
}

// The list counts columns from 1 and names the date first: "2,4-9" takes the date from the second
// column and the numbers from the fourth to the ninth, leaving the third out.
ImportOptions WithColumns(const char* list)
{
    ImportOptions options;
    options.columns = ResultsLayout::ParseColumns(list);
    return options;
}

TEST(ResultsImport, ReadsEveryFormOfResultsFile)
{
    struct Case {
        const char* name;
        std::string text;
        ImportOptions options;
        // How many rows repeat a built-in draw with the same numbers; the one other row is the new
        // draw 217.
        int held;
    };
    // Every text holds draw 217 with the same six numbers, so one set of checks serves all cases.
    // Where a column could be taken wrongly the numbers show it: under the header that names n5
    // twice, the row 3,12,17,25,31,41,40 has to give 31 and 40, not 41. A lone 04/05/1997 is read
    // as April 5, a Saturday, because May 4 is a Sunday and no draw falls on it. Beside
    // 03/29/1997, which can only put the month first, the order is settled for the whole file.
    const Case cases[] = {
        {"comma separated with a header",
         "date,n1,n2,n3,n4,n5,n6\n1997-04-02,15,18,20,41,43,44\n1997-04-05,3,12,17,25,31,40\n",
         {},
         1},
        {"numbers in any order", "1997-04-02,44,43,41,20,18,15\n1997-04-05,40,31,25,17,12,3\n", {}, 1},
        {"semicolons and dotted dates", "02.04.1997;15;18;20;41;43;44\n05.04.1997;3;12;17;25;31;40\n", {}, 1},
        {"tabs and a header with a bonus column",
         "Draw Date\tBall 1\tBall 2\tBall 3\tBall 4\tBall 5\tBall 6\tBonus\n"
         "1997-04-02\t15\t18\t20\t41\t43\t44\t7\n1997-04-05\t3\t12\t17\t25\t31\t40\t9\n",
         {},
         1},
        {"two tabs between fields split by blanks",
         "1997-04-02 15 18 20 41 43 44\n1997-04-05\t\t3 12 17 25 31 40\n",
         {},
         1},
        {"runs of blanks and tabs", "  1997-04-02   15 18\t20 41  43 44 \n1997-04-05 3 12 17 25 31 40\n", {}, 1},
        {"the analyzer's own dates, quoted",
         "\"Wednesday April  2, 1997\",15,18,20,41,43,44\n\"Saturday April 5, 1997\",3,12,17,25,31,40\n",
         {},
         1},
        {"quoted dates between blanks", "\"Saturday April 5, 1997\" 3 12 17 25 31 40\n", {}, 0},
        {"quoted numbers and prize fields, columns named out of order",
         "Draw No;n6;n5;Date;n4;n3;n2;n1;Jackpot\n"
         "1234;\"44\";43;1997-04-02;41;20;18;15;\"1;000,00\"\n"
         "1235;40;31;1997-04-05;25;17;12;3;\"2;500,00\"\n",
         {},
         1},
        {"newest first",
         "1997-04-05,3,12,17,25,31,40\n1997-04-02,15,18,20,41,43,44\n1997-03-29,4,13,23,32,34,44\n",
         {},
         2},
        {"byte order mark, Windows line ends and blank lines",
         "\xEF\xBB\xBF"
         "date,n1,n2,n3,n4,n5,n6\r\n\r\n1997-04-05,3,12,17,25,31,40\r\n\r\n",
         {},
         0},
        {"month first, settled by a day above 12", "03/29/1997,4,13,23,32,34,44\n04/05/1997,3,12,17,25,31,40\n", {}, 1},
        {"day first, settled by a day above 12", "29/03/1997,4,13,23,32,34,44\n05/04/1997,3,12,17,25,31,40\n", {}, 1},
        {"month first, as asked", "04/02/1997,15,18,20,41,43,44\n04/05/1997,3,12,17,25,31,40\n",
         WithOrder(DateOrder::MonthFirst), 1},
        {"day first, as asked", "02/04/1997,15,18,20,41,43,44\n05/04/1997,3,12,17,25,31,40\n",
         WithOrder(DateOrder::DayFirst), 1},
        {"columns chosen, the header skipped", "no,date,bonus,a,b,c,d,e,f\n17,1997-04-05,9,3,12,17,25,31,40\n",
         WithColumns("2,4-9"), 0},
        {"columns chosen without a header", "1997-04-05,9,3,12,17,25,31,40\n", WithColumns("1,3,4,5,6,7,8"), 0},
        {"a bonus after six numbers", "1997-04-05,3,12,17,25,31,40,41\n", {}, 0},
        {"a header without number 4", "date,n1,n2,n3,n5,n6,n7\n1997-04-05,3,12,17,25,31,40\n", {}, 0},
        {"a header naming a number twice", "date,n1,n2,n3,n4,n5,n5,n6\n1997-04-05,3,12,17,25,31,41,40\n", {}, 0},
        {"a header without a date", "when,n1,n2,n3,n4,n5,n6\n1997-04-05,3,12,17,25,31,40\n", {}, 0},
        {"a header of bare places", "Date,1,2,3,4,5,6\n1997-04-05,3,12,17,25,31,40\n", {}, 0},
        {"slashed, settled by the draw days", "04/05/1997,3,12,17,25,31,40\n", {}, 0},
        {"the year first, slashed", "1997/04/05,3,12,17,25,31,40\n", {}, 0},
        {"the year first, dotted", "1997.04.05;3;12;17;25;31;40\n", {}, 0},
        {"an ordinal day and a weekday cut short", "\"Sat, April 5th, 1997\",3,12,17,25,31,40\n", {}, 0},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(c.text, c.options);
        // Stops here unless the plan is Ready, because the checks below read into merged; the size
        // check does the same for index 217.
        ASSERT_EQ(plan.outcome, ImportOutcome::Ready) << c.name << ": " << ResultsImport::Summary(plan);
        EXPECT_EQ(plan.held, c.held) << c.name;
        EXPECT_EQ(plan.added, 1) << c.name;
        ASSERT_EQ(plan.merged.size(), 218u) << c.name;
        // The numbers come out ascending whatever their order in the row: 40,31,25,17,12,3 equals
        // kNewDraw too.
        EXPECT_EQ(plan.merged[217], kNewDraw) << c.name;
        // A held draw given again with the same numbers is no conflict.
        EXPECT_TRUE(plan.conflicts.empty()) << c.name;
    }
}

TEST(ResultsImport, RefusesAFaultyFileNamingTheLineAndTheFault)
{
    struct Case {
        const char* name;
        std::string text;
        // Counted from 1 over all lines, header and blank ones included; 0 when the fault belongs
        // to the file as a whole, as in an empty one.
        int line;
        // A part of the message is enough, so the cases pin the fact that matters and leave the
        // wording around it free.
        std::string problem;
    };
    const std::string header = "date,n1,n2,n3,n4,n5,n6\n";
    const std::string newRow = "1997-04-05,3,12,17,25,31,40\n";
    // Some faults depend on the rows around them. Draws fall on Wednesdays and Saturdays, so a row
    // of April 12 after one of April 5 skips April 9. From April 5 to December 31, 1997 there are
    // 39 Saturdays and 39 Wednesdays, the 78 draws the message counts. 03/12/1997 stays open
    // because March 12 and December 3 are both Wednesdays. A totals line counts as a footer only
    // when no draw row follows, so with a broken row below it the totals line is the one named.
    // The PNG bytes carry an explicit length of 6, as they contain zero bytes.
    const Case cases[] = {
        {"a date not of the calendar", header + "1997-02-30,3,12,17,25,31,40\n", 2, "is not a day of the calendar"},
        {"a date in no known form", "1997_04_05,3,12,17,25,31,40\n", 1, "is not a date in a known form"},
        {"not a draw day", header + newRow + "1997-04-08,1,2,3,4,5,6\n", 3,
         "\"1997-04-08\" is a Tuesday, not a draw day"},
        {"the wrong weekday", "\"Friday April 5, 1997\",3,12,17,25,31,40\n", 1, "names the wrong weekday"},
        {"the wrong weekday in German", "\"Dienstag, 5. April 1997\",3,12,17,25,31,40\n", 1,
         "names the wrong weekday: that day is a Saturday"},
        {"before the first draw", "1995-03-04,3,12,17,25,31,40\n", 1,
         "comes before the first draw, Wednesday March 8, 1995"},
        {"beyond the largest history", header + "2084-11-11,3,12,17,25,31,40\n", 2,
         "lies beyond the last draw a history can hold, Wednesday November 8, 2084"},
        {"a number above 44", header + "1997-04-05,3,12,17,25,31,45\n", 2, "the number 45 lies outside 1..44"},
        {"a number 0", header + "1997-04-05,0,12,17,25,31,40\n", 2, "the number 0 lies outside 1..44"},
        {"five numbers", "1997-04-05,3,12,17,25,31\n", 1, "found a date and 5 numbers, expected six"},
        {"an unreadable date beside seven numbers, named before the count", "8. M\u00F6rz 1995,1,2,3,4,5,6,7\n", 1,
         "the date \"8. M\u00F6rz 1995\" is not a date in a known form"},
        {"a date and one number", "1997-04-05,3\n", 1, "found a date and 1 number, expected six"},
        {"a number twice", newRow + "1997-04-09,3,12,17,25,31,3\n", 2, "the number 3 appears twice"},
        {"not a whole number", "1997-04-05,3,12,17,25,31,4O\n", 1, "the number \"4O\" is not a whole number"},
        {"an empty number", header + "1997-04-05,3,12,,25,31,40\n", 2, "number 3 is missing"},
        {"a short row under a header", header + "1997-04-05,3,12,17\n", 2, "found a date and 3 numbers, expected six"},
        {"a short row after others", header + newRow + "1997-04-09,3,12,17\n", 3,
         "found a date and 3 numbers, expected six"},
        {"a line of words between draws", header + "1997-04-02,15,18,20,41,43,44\nsee the note\n" + newRow, 3,
         "the row has 1 field; the date and the six numbers need 7"},
        {"a broken last row under totals", header + newRow + "Total: 1 draw\n1997-04-09,3,12,17,25,31\n", 3,
         "found one field, expected a date and six numbers"},
        {"a broken last row", header + newRow + "1997-04-09,3,12,17\n\u00A9 2026\n", 3,
         "found a date and 3 numbers, expected six"},
        {"a gap after the newest held draw", newRow + "1997-04-12,1,2,3,4,5,6\n", 2,
         "the file skips the draw of Wednesday April 9, 1997, before this row's Saturday April 12, 1997: add the "
         "missing rows to the file, or enter the missing draws first"},
        {"a file that starts later", "1998-01-03,1,2,3,4,5,6\n", 1,
         "the history ends with Wednesday April 2, 1997 and the file holds only Saturday January 3, 1998, so the 78 "
         "draws from Saturday April 5, 1997 to Wednesday December 31, 1997 would be missing: import a file that "
         "reaches back to Saturday April 5, 1997 (a complete results archive since Wednesday March 8, 1995 imports "
         "as it is), or enter the missing draws first"},
        {"a file of later draws, one missing", "1997-04-12,1,2,3,4,5,6\n1997-04-09,1,2,3,4,5,7\n", 2,
         "the history ends with Wednesday April 2, 1997 and the file covers Wednesday April 9, 1997 to Saturday "
         "April 12, 1997, so the draw of Saturday April 5, 1997 would be missing: import a file that reaches back"},
        {"a draw given twice", newRow + "05.04.1997,3,12,17,25,31,40\n", 2,
         "the draw of Saturday April 5, 1997 is given twice, on lines 1 and 2"},
        {"slashed dates nothing settles", "03/12/1997,5,17,21,24,25,30\n", 1, "no date of the file settles it"},
        {"slashed dates that disagree", "03/29/1997,4,13,23,32,34,44\n29/03/1997,4,13,23,32,34,44\n", 2,
         "puts the day first, but a date on line 1 puts the month first"},
        {"an empty file", "", 0, "the file holds no draws"},
        {"only blank lines", "\n  \r\n\t\n", 0, "the file holds no draws"},
        {"only a header", header, 0, "the file holds no draws, only a header line"},
        {"a file that is not text", header + newRow + std::string("\x89PNG\0\0", 6), 3, "the file is not text"},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(c.text);
        EXPECT_EQ(plan.outcome, ImportOutcome::Refused) << c.name;
        EXPECT_EQ(plan.line, c.line) << c.name << ": " << plan.problem;
        EXPECT_NE(plan.problem.find(c.problem), std::string::npos) << c.name << ": " << plan.problem;
        // A refused plan carries no draws at all, not even the good rows above the fault.
        EXPECT_TRUE(plan.merged.empty()) << c.name;
        // Only the file whose slashed dates nothing settles leaves the date order open. The case
        // is picked by its exact expected text, so a change to that text has to be made here as
        // well.
        EXPECT_EQ(plan.unsettled == Unsettled::DateOrder, c.problem == "no date of the file settles it") << c.name;
    }
}

// Rows for the draws after the built-in history, 217 on, each a new draw.
std::vector<std::string> NewRows(int count)
{
    // The date is quoted because its words contain a comma. The first number runs from 1 to 38 and
    // starts again, so it stays below 40 and each row holds six different ascending numbers.
    std::vector<std::string> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int at = 0; at < count; ++at)
        rows.push_back("\"" + ResultsDate::Words(217 + at) + "\"," + std::to_string(1 + at % 38) + ",40,41,42,43,44");
    return rows;
}

// The ends are dealt out in turn: with four of them, rows 0, 4 and 8 get the first. The list must
// not be empty, as its size is the divisor. The last row gets an end too, so text added afterwards
// starts on a new line.
std::string Joined(const std::vector<std::string>& rows, const std::vector<std::string>& ends)
{
    std::string text;
    for (std::size_t at = 0; at < rows.size(); ++at)
        text += rows[at] + ends[at % ends.size()];
    return text;
}

TEST(ResultsImport, EveryLineEndCountsItsRowOnItsLine)
{
    struct Case {
        const char* name;
        std::vector<std::string> ends; // the line ends, in turn
        int lineAfterRows;             // the line a row after the 20 rows starts on
    };
    const Case cases[] = {
        {"line feeds", {"\n"}, 21},
        {"carriage returns only", {"\r"}, 21},
        {"carriage return and line feed", {"\r\n"}, 21},
        {"mixed", {"\r", "\n", "\r\n", "\r"}, 21},
        {"mixed with blank lines", {"\r\r", "\n", "\r\n\n", "\n\r"}, 36},
    };
    // Twenty is a multiple of the four mixed ends, so each is used equally often.
    const std::vector<std::string> rows = NewRows(20);
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(Joined(rows, c.ends));
        ASSERT_EQ(plan.outcome, ImportOutcome::Ready) << c.name << ": " << ResultsImport::Summary(plan);
        // Blank lines are not counted as rows, though they do count as lines.
        EXPECT_EQ(plan.rows, 20) << c.name;
        EXPECT_EQ(plan.added, 20) << c.name;
        // A faulty row after them is named with its own line.
        const ImportPlan faulty = Plan(Joined(rows, c.ends) + "\"" + ResultsDate::Words(237) + "\",1,2,3,4,5,45");
        // The added row is dated draw 237, the one right after the twenty, so the 45 is its only
        // fault and no gap is reported instead.
        EXPECT_EQ(faulty.outcome, ImportOutcome::Refused) << c.name;
        EXPECT_EQ(faulty.line, c.lineAfterRows) << c.name << ": " << faulty.problem;
        EXPECT_NE(faulty.problem.find("the number 45 lies outside 1..44"), std::string::npos) << c.name;
    }
}

TEST(ResultsImport, AQuotedFieldNeverClosedIsRefusedNamingItsLine)
{
    struct Case {
        const char* name;
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"on the second line", "1997-04-05,3,12,17,25,31,40\n\"1997-04-09,1,2,3,4,5,6\n1997-04-12,1,2,3,4,5,6\n", 2},
        {"after a closed one", "\"1997-04-05\",3,12,17,25,31,40\r1997-04-09,\"1,2,3,4,5,6\r", 2},
        {"in the last field of the first line", "1997-04-05,3,12,17,25,31,\"40\r\n", 1},
        {"after a field that spans lines", "\"1997-04-05\",\"3\n\",12,17,\"25\n,31,40\n", 2},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(c.text);
        EXPECT_EQ(plan.outcome, ImportOutcome::Refused) << c.name;
        EXPECT_EQ(plan.line, c.line) << c.name << ": " << plan.problem;
        // Compared whole, since this message has to win over anything the swallowed rows could
        // give rise to.
        EXPECT_EQ(plan.problem, "a quoted field opened on line " + std::to_string(c.line) + " is never closed")
            << c.name;
    }
}

TEST(ResultsImport, ARowOfTooManyFieldsIsRefused)
{
    // A proper row of seven fields with kMaxFields more behind it, so it is past the limit by
    // seven however large the limit is. The number in the expected message has to follow
    // kMaxFields.
    std::string row = "1997-04-05,3,12,17,25,31,40";
    for (std::size_t at = 0; at < ResultsTable::kMaxFields; ++at)
        row += ",0";
    const ImportPlan plan = Plan("date,n1,n2,n3,n4,n5,n6\n" + row + "\n");
    EXPECT_EQ(plan.outcome, ImportOutcome::Refused);
    EXPECT_EQ(plan.line, 2);
    EXPECT_NE(plan.problem.find("more than 1000 fields"), std::string::npos) << plan.problem;
}

TEST(ResultsImport, AConflictIsReplacedOnlyWhenAsked)
{
    // One row of each kind: draw 215 as held, draw 216 with other numbers, and the new draw 217.
    const std::string text = "1997-03-29,4,13,23,32,34,44\n1997-04-02,1,2,3,4,5,6\n1997-04-05,3,12,17,25,31,40\n";
    const ImportPlan kept = Plan(text);
    EXPECT_EQ(kept.outcome, ImportOutcome::Conflicting);
    // One conflict holds back the whole import, the new draw included, so nothing can be half
    // taken.
    EXPECT_TRUE(kept.merged.empty());
    EXPECT_FALSE(kept.ChangesHistory());
    ASSERT_EQ(kept.conflicts.size(), 1u);
    EXPECT_EQ(kept.conflicts[0].line, 2);
    EXPECT_EQ(kept.conflicts[0].index, 216);
    EXPECT_EQ(ResultsImport::Summary(kept),
              "3 rows: 1 already held, 1 new up to Saturday April 5, 1997, 1 conflicting:\n"
              "  line 2, Wednesday April 2, 1997: 1 2 3 4 5 6 in the file, "
              "15 18 20 41 43 44 held");

    ImportOptions replace;
    replace.conflicts = ConflictRule::Replace;
    const ImportPlan replaced = Plan(text, replace);
    ASSERT_EQ(replaced.outcome, ImportOutcome::Ready);
    EXPECT_TRUE(replaced.ChangesHistory());
    ASSERT_EQ(replaced.merged.size(), 218u);
    EXPECT_EQ(replaced.merged[216], Draw(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(replaced.merged[217], kNewDraw);
    // Replacing touches only the draws that differ; draw 215 keeps its numbers.
    EXPECT_EQ(replaced.merged[215], Draw(4, 13, 23, 32, 34, 44));
}

TEST(ResultsImport, SummaryCountsWithThousandsAndListsAFewConflicts)
{
    // Every held draw given with other numbers, and 2,000 new ones.
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    std::vector<DrawNumbers> draws(builtIn.DrawArchive().begin(), builtIn.DrawArchive().end());
    // Each held draw becomes 1 2 3 4 5 6, or 1 2 3 4 5 7 where it already was that, so all 217
    // differ from what is held whatever the built-in numbers are.
    for (auto& draw : draws)
        draw = draw == Draw(1, 2, 3, 4, 5, 6) ? Draw(1, 2, 3, 4, 5, 7) : Draw(1, 2, 3, 4, 5, 6);
    // 217 held draws and 2,000 after them; the total is above a thousand so that the counts need
    // their separator.
    while (draws.size() < 2217)
        draws.push_back(Draw(7, 8, 9, 10, 11, 12));
    const ImportPlan plan = Plan(ResultsExport::Text(DrawHistory::FromArchive(draws)));
    ASSERT_EQ(plan.outcome, ImportOutcome::Conflicting);
    EXPECT_EQ(plan.rows, 2217);
    EXPECT_EQ(plan.added, 2000);
    const std::string summary = ResultsImport::Summary(plan);
    EXPECT_TRUE(summary.starts_with("2,217 rows: 0 already held, 2,000 new up to ")) << summary;
    EXPECT_NE(summary.find(", 217 conflicting:\n  line 2, Wednesday March 8, 1995: 1 2 3 4 5 6 in the file, "
                           "6 8 17 19 34 41 held\n"),
              std::string::npos)
        << summary;
    // Of the 217 conflicts the first 20 are listed, which leaves 197 for the last line.
    EXPECT_TRUE(summary.ends_with("\n  and 197 more")) << summary;
}

TEST(ResultsImport, ExportThenImportGivesTheSameHistory)
{
    std::vector<DrawNumbers> draws = BuiltInDraws();
    // The first number runs from 1 to 39 and so stays below the fixed 40 to 44: every draw is
    // valid and ascending.
    for (int index = 217; index < 3000; ++index)
        draws.push_back(Draw(1 + index % 39, 40, 41, 42, 43, 44));
    // One of the built-in draws is changed, so that the round trip also passes through a conflict.
    draws[5] = Draw(1, 2, 3, 4, 5, 6);
    const DrawHistory history = DrawHistory::FromArchive(draws);
    const std::string text = ResultsExport::Text(history);
    EXPECT_TRUE(text.starts_with("date,n1,n2,n3,n4,n5,n6\n1995-03-08,6,8,17,19,34,41\n"));

    ImportOptions replace;
    replace.conflicts = ConflictRule::Replace;
    const ImportPlan plan = Plan(text, replace);
    ASSERT_EQ(plan.outcome, ImportOutcome::Ready) << ResultsImport::Summary(plan);
    EXPECT_EQ(plan.merged, draws);
    // 217 built-in draws less the changed one; that one is neither held nor added but replaced.
    EXPECT_EQ(plan.held, 216);
    EXPECT_EQ(plan.added, 3000 - 217);

    // Planned on the exported draws themselves, the same text brings nothing new. This outcome is
    // Ready and not an error, so a caller has to ask ChangesHistory before it saves.
    const ImportPlan again = ResultsImport::Plan(text, draws, {});
    ASSERT_EQ(again.outcome, ImportOutcome::Ready);
    EXPECT_FALSE(again.ChangesHistory());
    EXPECT_EQ(again.held, 3000);
}

TEST(ResultsImport, ParsesAColumnList)
{
    // The list counts columns from 1, the parsed fields from 0.
    struct Case {
        const char* list;
        bool valid;
        int date;
        std::array<int, 6> numbers;
    };
    // The first entry is the date, the rest are the numbers in order: "2,4-9" becomes date 1 and
    // numbers 3 to 8, and "9,1-6" shows that the date may stand behind them. A list is refused
    // when it gives seven or five numbers ("1,2-7,8", "1,2-6"), uses a column twice ("1,1-6"),
    // names a column 0, runs a range backwards, leaves an entry empty or holds a letter.
    const Case cases[] = {
        {"1,2,3,4,5,6,7", true, 0, {1, 2, 3, 4, 5, 6}},
        {"2,4-9", true, 1, {3, 4, 5, 6, 7, 8}},
        {"9,1-6", true, 8, {0, 1, 2, 3, 4, 5}},
        {"1,2-7,8", false, 0, {}},
        {"1,2-6", false, 0, {}},
        {"1,1-6", false, 0, {}},
        {"0,1-6", false, 0, {}},
        {"1,7-2", false, 0, {}},
        {"1,,2-7", false, 0, {}},
        {"a,2-7", false, 0, {}},
        {"", false, 0, {}},
    };
    for (const auto& c : cases) {
        const std::optional<ResultsColumns> columns = ResultsLayout::ParseColumns(c.list);
        ASSERT_EQ(columns.has_value(), c.valid) << c.list;
        // A refused list has nothing more to compare, and reading through the empty optional would
        // be undefined.
        if (!columns)
            continue;
        EXPECT_EQ(columns->date, c.date) << c.list;
        EXPECT_EQ(columns->numbers, c.numbers) << c.list;
    }
}

} // namespace

namespace {

// The draws a shape writer writes: the built-in history and draws after it with numbers
// that change from draw to draw, so a column taken wrongly shows.
constexpr int kShapeDraws = 320;

// Keeps the 217 built-in draws and adds 103. The six terms stay within 1..7, 8..12, 14..24,
// 26..28, 30..35 and 37..44, ranges that do not overlap, so any index gives six different
// ascending numbers; draw 217 becomes 1 10 22 27 31 38. The built-in part has to stay as it is, or
// the import would meet conflicts.
std::vector<DrawNumbers> ShapeDraws()
{
    std::vector<DrawNumbers> draws = BuiltInDraws();
    for (int index = static_cast<int>(draws.size()); index < kShapeDraws; ++index)
        draws.push_back(
            Draw(1 + index % 7, 8 + index % 5, 14 + index % 11, 26 + index % 3, 30 + index % 6, 37 + index % 8));
    return draws;
}

// What a row writer gets to lay out one draw. ShapeFile fills it by position, so the order of the
// members matters.
struct RowParts {
    // The draw's place from 0: even ones fall on a Wednesday, odd ones on a Saturday. Writers also
    // derive bonus and sequence numbers from it.
    int index = 0;
    DrawDate date;
    std::string month; // the month's English name
    DrawNumbers numbers{};
};

// At least two digits: 8 gives "08", 12 stays "12". For a short year the caller passes the year
// modulo 100, so 1995 gives "95".
std::string Two(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string Joined(const DrawNumbers& numbers, const char* between)
{
    std::string text;
    // The separator goes in front of every number but the first, so none is left at the end.
    for (auto number : numbers)
        text += (text.empty() ? "" : between) + std::to_string(number);
    return text;
}

// A results file of the draws, newest first when asked, one line per draw.
std::string ShapeFile(const std::string& header, std::string (*row)(const RowParts&), bool newestFirst = false,
                      const char* lineEnd = "\n")
{
    // The row writer is a plain function pointer, so only lambdas without captures fit; all they
    // need has to come through RowParts or from constants.
    const std::vector<DrawNumbers> draws = ShapeDraws();
    std::vector<std::string> lines;
    for (int index = 0; index < kShapeDraws; ++index) {
        const DrawDate date = DrawDateOf(index);
        // MonthNames is indexed by the month number itself, unlike the months of a Language, which
        // start at 0 for January.
        lines.push_back(row({index, date, std::string(MonthNames[static_cast<std::size_t>(date.month)]),
                             draws[static_cast<std::size_t>(index)]}));
    }
    // Only the draws are turned round; the header is put in front afterwards and stays on top.
    if (newestFirst)
        std::reverse(lines.begin(), lines.end());
    // An empty header adds no line at all, not a blank one. A header of several lines brings its
    // own line feeds inside.
    std::string text = header.empty() ? "" : header + lineEnd;
    for (const auto& line : lines)
        text += line + lineEnd;
    return text;
}

// Widens each byte to one 16-bit unit with a zero high byte, which is right for code points up to
// 255 only; text in UTF-8 beyond ASCII would fall apart into single bytes. "1" (31 hex) becomes 00
// 31 in big endian and 31 00 in little endian. The mark is optional, so that the reader also has
// to recognize the byte order from the text alone.
std::string Utf16(const std::string& text, bool bigEndian, bool mark)
{
    std::string bytes = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (unsigned char c : text) {
        // The writers write ASCII and Latin-1 only.
        const char low = static_cast<char>(c);
        // The braces build a string of exactly two characters, the zero byte included; a literal
        // would end at that zero.
        bytes += bigEndian ? std::string{'\0', low} : std::string{low, '\0'};
    }
    return bytes;
}

// A draw's weekday and month in another language, as a results file in it writes them.
struct Language {
    const char* wednesday;
    const char* saturday;
    // In calendar order with January at 0. Only two weekdays are needed, as draws fall on no
    // others.
    std::array<const char*, 12> months;
};

const Language kGerman{"Mittwoch",
                       "Samstag",
                       {"Januar", "Februar", "M\u00E4rz", "April", "Mai", "Juni", "Juli", "August", "September",
                        "Oktober", "November", "Dezember"}};
const Language kFrench{"mercredi",
                       "samedi",
                       {"janvier", "f\u00E9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\u00FBt", "septembre",
                        "octobre", "novembre", "d\u00E9cembre"}};
const Language kSpanish{"mi\u00E9rcoles",
                        "s\u00E1bado",
                        {"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
                         "octubre", "noviembre", "diciembre"}};
const Language kItalian{"mercoled\u00EC",
                        "sabato",
                        {"gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno", "luglio", "agosto", "settembre",
                         "ottobre", "novembre", "dicembre"}};
const Language kDutch{"woensdag",
                      "zaterdag",
                      {"januari", "februari", "maart", "april", "mei", "juni", "juli", "augustus", "september",
                       "oktober", "november", "december"}};
// "quarta-feira" joins a weekday to "feira", a word DateWords knows as filler.
const Language kPortuguese{"quarta-feira",
                           "s\u00E1bado",
                           {"janeiro", "fevereiro", "mar\u00E7o", "abril", "maio", "junho", "julho", "agosto",
                            "setembro", "outubro", "novembro", "dezembro"}};

// Draw 0 is Wednesday March 8, 1995 and the draws alternate from there, so parity gives the
// weekday: 216 is a Wednesday, 217 a Saturday. A wrong name would have the row refused.
std::string WeekdayIn(const Language& language, const RowParts& p)
{
    return p.index % 2 == 0 ? language.wednesday : language.saturday;
}

// Months count from 1 and the array from 0: March, month 3, is entry 2.
std::string MonthIn(const Language& language, const RowParts& p)
{
    return language.months[static_cast<std::size_t>(p.date.month - 1)];
}

// 10 to 19 take "th" whatever their last digit, which is why the tens are looked at first: 12
// gives "12th" but 22 gives "22nd". A last digit of 0 or above 3 takes "th" too, so 30 gives
// "30th"; the rest are 21st, 2nd and 23rd.
std::string Ordinal(int day)
{
    const int last = day % 10;
    const bool teen = day / 10 == 1;
    return std::to_string(day) + (teen || last > 3 || last == 0 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd");
}

// The text right-aligned in `width` characters, as tables aligned with blanks set figures.
std::string Pad(const std::string& text, std::size_t width)
{
    // The width is compared before subtracting, because the sizes are unsigned and a longer text
    // would wrap to a huge count. Such a text is returned whole.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string Iso(const RowParts& p)
{
    return std::to_string(p.date.year) + "-" + Two(p.date.month) + "-" + Two(p.date.day);
}

TEST(ResultsImport, ImportsTheShapesWebsitesAndSpreadsheetsPublish)
{
    struct Case {
        const char* name;
        std::string text;
        // Columns count from 1, and the text is compared whole. A case can merge the right draws
        // and still fail by reporting a column wrongly.
        std::string columns; // the summary's account of them
    };
    // Every case writes the same 320 draws, from March 8, 1995 to March 28, 1998, in another
    // layout. What counts as a column depends on the separator: six numbers joined inside one
    // field are one column, while in text split by blanks each number has its own, and a date in
    // words takes four. Lines around the table, such as titles, notes, rules, totals and comments,
    // must not be taken for draws. The dated title is the sharpest of these, as its 1997-12-24 is
    // itself a draw day within the table.
    const Case cases[] = {
        {"the export",
         ShapeFile("date,n1,n2,n3,n4,n5,n6", [](const RowParts& p) { return Iso(p) + "," + Joined(p.numbers, ","); }),
         "date from column 1, numbers from columns 2\u20137"},
        {"six numbers in one field beside a bonus",
         ShapeFile("Draw Date,Winning Numbers,Bonus",
                   [](const RowParts& p) {
                       // The bonus runs through 1 to 44, so its range alone does not tell it from
                       // a drawn number.
                       return Iso(p) + "," + Joined(p.numbers, " ") + "," + std::to_string(p.index % 44 + 1);
                   }),
         "date from column 1, numbers from column 2, column 3 left out"},
        {"dashes in one field, month abbreviated",
         ShapeFile("",
                   [](const RowParts& p) {
                       // Draw 0 reads 08-Mar-1995;6-8-17-19-34-41, with dashes in the date and
                       // between the numbers, so only the semicolon parts the two fields.
                       return Two(p.date.day) + "-" + p.month.substr(0, 3) + "-" + std::to_string(p.date.year) + ";"
                              + Joined(p.numbers, "-");
                   }),
         "date from column 1, numbers from column 2"},
        {"quoted commas, \"Mar 8, 1995\", newest first",
         ShapeFile(
             "",
             [](const RowParts& p) {
                 // Both the date and the numbers contain the comma that also separates the fields;
                 // only the quotes hold them together.
                 return "\"" + p.month.substr(0, 3) + " " + std::to_string(p.date.day) + ", "
                        + std::to_string(p.date.year) + "\",\"" + Joined(p.numbers, ",") + "\",7";
             },
             true),
         "date from column 1, numbers from column 2, column 3 left out"},
        {"\"8 March 1995\" between tabs, two-digit dotted years elsewhere",
         ShapeFile("",
                   [](const RowParts& p) {
                       // The row ends in a second date for the same draw, 08.03.95 after "8 March
                       // 1995". The first one has to be taken and the other left out.
                       return std::to_string(p.date.day) + " " + p.month + " " + std::to_string(p.date.year) + "\t"
                              + Joined(p.numbers, "\t") + "\t" + Two(p.date.day) + "." + Two(p.date.month) + "."
                              + Two(p.date.year % 100);
                   }),
         "date from column 1, numbers from columns 2\u20137, column 8 left out"},
        {"two-digit years",
         ShapeFile("",
                   [](const RowParts& p) {
                       // The dates run from 95 to 98, and the century has to be supplied by the
                       // reader.
                       return Two(p.date.day) + "." + Two(p.date.month) + "." + Two(p.date.year % 100) + ";"
                              + Joined(p.numbers, ";");
                   }),
         "date from column 1, numbers from columns 2\u20137"},
        {"YYYYMMDD",
         ShapeFile("",
                   [](const RowParts& p) {
                       // Draw 0 is written 19950308: a date with no separators that must not be
                       // taken for a plain number.
                       return std::to_string(p.date.year) + Two(p.date.month) + Two(p.date.day) + ","
                              + Joined(p.numbers, ",");
                   }),
         "date from column 1, numbers from columns 2\u20137"},
        {"a German header, product and sequence before the date, a super number after",
         ShapeFile(
             "Spiel;Ziehung;Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl",
             [](const RowParts& p) {
                 // The sequence number lies in 1..40 and the last column in 0..9, so both hold
                 // values that could pass for drawn numbers on many rows. Date and numbers have to
                 // be found between them.
                 return "Lotto;" + std::to_string(p.index % 40 + 1) + ";" + Two(p.date.day) + "." + Two(p.date.month)
                        + "." + std::to_string(p.date.year) + ";" + Joined(p.numbers, ";") + ";"
                        + std::to_string(p.index % 10);
             },
             true),
         "date from column 3, numbers from columns 4\u20139, columns 1, 2 and 10 left out"},
        {"\"NUMBER DRAWN 1\" and ball set, machine and prizes after",
         ShapeFile(
             "DRAW DATE,NUMBER DRAWN 1,NUMBER DRAWN 2,NUMBER DRAWN 3,NUMBER DRAWN 4,NUMBER DRAWN 5,NUMBER DRAWN 6,"
             "BALL SET,MACHINE,JACKPOT",
             [](const RowParts& p) {
                 return Iso(p) + "," + Joined(p.numbers, ",") + "," + std::to_string(p.index % 8 + 1)
                        + ",Arthur,1000000";
             }),
         "date from column 1, numbers from columns 2\u20137, columns 8\u201310 left out"},
        {"a bonus column named in the header before the numbers",
         ShapeFile("Date,Bonus,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6",
                   [](const RowParts& p) {
                       // The bonus stands between the date and the numbers, so taking the six
                       // columns next to the date would be wrong.
                       return Iso(p) + "," + std::to_string(p.index % 44 + 1) + "," + Joined(p.numbers, ",");
                   }),
         "date from column 1, numbers from columns 3\u20138, column 2 left out"},
        {"a header of bare places",
         ShapeFile("Date,1,2,3,4,5,6", [](const RowParts& p) { return Iso(p) + "," + Joined(p.numbers, ","); }),
         "date from column 1, numbers from columns 2\u20137"},
        {"the analyzer's own dates between blanks",
         ShapeFile("", [](const RowParts& p) { return ResultsDate::Words(p.index) + " " + Joined(p.numbers, " "); }),
         "date from columns 1\u20134, numbers from columns 5\u201310"},
        {"the analyzer's own history file", HistoryFile::Text(DrawHistory::FromArchive(ShapeDraws())),
         "date from column 2, numbers from columns 3\u20138, column 1 left out"},
        {"comment lines",
         "# Results\n# of the lottery\n"
             + ShapeFile("", [](const RowParts& p) { return Iso(p) + "," + Joined(p.numbers, ","); }),
         "date from column 1, numbers from columns 2\u20137"},
        {"month first, settled by a day above 12",
         ShapeFile("",
                   [](const RowParts& p) {
                       // Days up to 12 fit both orders; a row such as 03/15/1995 settles the month
                       // first for the whole file.
                       return Two(p.date.month) + "/" + Two(p.date.day) + "/" + std::to_string(p.date.year) + ","
                              + Joined(p.numbers, ",");
                   }),
         "date from column 1, numbers from columns 2\u20137"},
        {"UTF-16 with a byte order mark, tabs and CR LF",
         Utf16(ShapeFile(
                   "Date\tN1\tN2\tN3\tN4\tN5\tN6",
                   [](const RowParts& p) { return Iso(p) + "\t" + Joined(p.numbers, "\t"); }, false, "\r\n"),
               false, true),
         "date from column 1, numbers from columns 2\u20137"},
        {"UTF-16 big endian with a mark",
         Utf16(ShapeFile("", [](const RowParts& p) { return Iso(p) + ";" + Joined(p.numbers, ";"); }), true, true),
         "date from column 1, numbers from columns 2\u20137"},
        {"UTF-16 little endian without a mark",
         Utf16(ShapeFile("", [](const RowParts& p) { return Iso(p) + "," + Joined(p.numbers, ","); }), false, false),
         "date from column 1, numbers from columns 2\u20137"},
        {"UTF-16 big endian without a mark",
         Utf16(ShapeFile("", [](const RowParts& p) { return Iso(p) + "\t" + Joined(p.numbers, "\t"); }), true, false),
         "date from column 1, numbers from columns 2\u20137"},
        {"a table aligned with blanks under headings of two words",
         ShapeFile("Draw Date    Winning numbers      Bonus",
                   [](const RowParts& p) {
                       // Six two-digit numbers and five blanks make at most 17 characters, so 21
                       // only ever pads. With the 10 characters of the date and 3 blanks, the
                       // numbers start at offset 13 and the bonus at 34, right under their
                       // headings.
                       std::string numbers = Joined(p.numbers, " ");
                       numbers.resize(21, ' ');
                       return Iso(p) + "   " + numbers + std::to_string(p.index % 44 + 1);
                   }),
         "date from column 1, numbers from columns 2\u20137, column 8 left out"},
        {"a table aligned with blanks, the bonus heading before the numbered ones",
         ShapeFile("Draw Date   Bonus  Ball 1  Ball 2  Ball 3  Ball 4  Ball 5  Ball 6",
                   [](const RowParts& p) {
                       // Each figure is padded to the length of its heading, 5 for "Bonus" and 6
                       // for "Ball 1". The headings hold single blanks themselves, so splitting
                       // the header at every blank would give more names than there are columns.
                       std::string text = Iso(p) + "   " + Pad(std::to_string(p.index % 44 + 1), 5);
                       for (auto number : p.numbers)
                           text += "  " + Pad(std::to_string(number), 6);
                       return text;
                   }),
         "date from column 1, numbers from columns 3\u20138, column 2 left out"},
        {"a spreadsheet's sep= line above the header",
         "sep=;\n"
             + ShapeFile("Date;Ball 1;Ball 2;Ball 3;Ball 4;Ball 5;Ball 6",
                         [](const RowParts& p) { return Iso(p) + ";" + Joined(p.numbers, ";"); }),
         "date from column 1, numbers from columns 2\u20137"},
        {"a title, a blank line and a note above the header, totals and a copyright below",
         "Velmora Lotto 6/44\n\nAll results, newest last\n"
             + ShapeFile("Date,Ball,Ball,Ball,Ball,Ball,Ball",
                         [](const RowParts& p) { return Iso(p) + "," + Joined(p.numbers, ","); })
             + "\nTotal: 320 draws\n\u00A9 2026 Velmora Lottery\n",
         "date from column 1, numbers from columns 2\u20137; 2 lines before the header and 2 after the draws left "
         "out"},
        {"a dated title above a table without a header",
         "Results as of 1997-12-24\n"
             + ShapeFile("", [](const RowParts& p) { return Iso(p) + "\t" + Joined(p.numbers, "\t"); })
             + "Page 1 of 1\n",
         "date from column 1, numbers from columns 2\u20137; 1 line before the draws and 1 after the draws left out"},
        {"German weekdays and months, the date split by the commas",
         ShapeFile("",
                   [](const RowParts& p) {
                       // The date is not quoted, so its own comma splits it: "Mittwoch" becomes
                       // column 1, "8. März 1995" column 2, and the numbers move on to column 3.
                       return WeekdayIn(kGerman, p) + ", " + std::to_string(p.date.day) + ". " + MonthIn(kGerman, p)
                              + " " + std::to_string(p.date.year) + "," + Joined(p.numbers, ",");
                   }),
         "date from column 2, numbers from columns 3\u20138, column 1 left out"},
        {"French, in capitals",
         ShapeFile("DATE;B1;B2;B3;B4;B5;B6",
                   [](const RowParts& p) {
                       std::string date = WeekdayIn(kFrench, p) + " " + std::to_string(p.date.day) + " "
                                          + MonthIn(kFrench, p) + " " + std::to_string(p.date.year);
                       // Only the ASCII letters are raised. The bytes of an accented letter lie
                       // outside a..z and stay as they are, so "février" becomes "FéVRIER", a mix
                       // of cases that the month lookup has to accept.
                       for (char& c : date)
                           c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
                       return date + ";" + Joined(p.numbers, ";");
                   }),
         "date from column 1, numbers from columns 2\u20137"},
        {"Spanish with \"de\"",
         ShapeFile("",
                   [](const RowParts& p) {
                       // Draw 0 reads "miércoles 8 de marzo de 1995"; the two "de" are filler to
                       // be passed over.
                       return "\"" + WeekdayIn(kSpanish, p) + " " + std::to_string(p.date.day) + " de "
                              + MonthIn(kSpanish, p) + " de " + std::to_string(p.date.year) + "\","
                              + Joined(p.numbers, ",");
                   }),
         "date from column 1, numbers from columns 2\u20137"},
        {"Italian months cut short, no weekday",
         ShapeFile("",
                   [](const RowParts& p) {
                       // The Italian month names are plain ASCII, so a cut after three bytes
                       // cannot split a character: draw 0 gives 8-mar-1995.
                       return std::to_string(p.date.day) + "-" + std::string(MonthIn(kItalian, p)).substr(0, 3) + "-"
                              + std::to_string(p.date.year) + "\t" + Joined(p.numbers, "\t");
                   }),
         "date from column 1, numbers from columns 2\u20137"},
        {"Dutch and Portuguese weekdays",
         ShapeFile("",
                   [](const RowParts& p) {
                       // The languages change from row to row, so the reader cannot settle on one
                       // for the file: draw 0 is "woensdag, 8 maart 1995", draw 1 "sábado, 11 de
                       // março de 1995".
                       const Language& language = p.index % 3 == 0 ? kDutch : kPortuguese;
                       // The addresses can be compared because language refers to one of the two
                       // constants themselves and not to a copy.
                       const char* between = &language == &kDutch ? " " : " de ";
                       return "\"" + WeekdayIn(language, p) + ", " + std::to_string(p.date.day) + between
                              + MonthIn(language, p) + between + std::to_string(p.date.year) + "\";"
                              + Joined(p.numbers, ";");
                   }),
         "date from column 1, numbers from columns 2\u20137"},
        {"a time of day after the date",
         ShapeFile("", [](const RowParts& p) { return Iso(p) + " 20:30:00," + Joined(p.numbers, ","); }),
         "date from column 1, numbers from columns 2\u20137"},
        {"a time of day in ISO 8601",
         ShapeFile("", [](const RowParts& p) { return Iso(p) + "T20:30:00Z;" + Joined(p.numbers, ";"); }),
         "date from column 1, numbers from columns 2\u20137"},
        {"an ordinal day before the month, every day",
         ShapeFile("",
                   [](const RowParts& p) {
                       // Every day of the month passes through Ordinal here, with the weekday and
                       // the month in English around it.
                       return "\"" + std::string(p.index % 2 == 0 ? "Wednesday " : "Saturday ") + Ordinal(p.date.day)
                              + " " + p.month + " " + std::to_string(p.date.year) + "\"," + Joined(p.numbers, ",");
                   }),
         "date from column 1, numbers from columns 2\u20137"},
        {"a table copied from a Markdown page",
         ShapeFile("| Date | Numbers | Bonus |\n|------|:-------:|------:|",
                   [](const RowParts& p) {
                       // The pipes at both ends of the row open no columns of their own, so the
                       // date is column 1. The dashed line under the header is neither a header
                       // nor a draw.
                       return "| " + Iso(p) + " | " + Joined(p.numbers, " ") + " | " + std::to_string(p.index % 44 + 1)
                              + " |";
                   }),
         "date from column 1, numbers from column 2, column 3 left out"},
        {"a wiki table with a column per ball between rules",
         "+------------+----+----+----+----+----+----+\n"
             + ShapeFile("| Draw date  | B1 | B2 | B3 | B4 | B5 | B6 |\n+============+====+====+====+====+====+====+",
                         [](const RowParts& p) {
                             // The numbers are padded to two characters so the pipes line up with
                             // the rules, which stand above the header, below it and after the
                             // last row.
                             std::string text = "| " + Iso(p) + " |";
                             for (auto number : p.numbers)
                                 text += " " + Pad(std::to_string(number), 2) + " |";
                             return text;
                         })
             + "+------------+----+----+----+----+----+----+\n",
         "date from column 1, numbers from columns 2\u20137"},
        {"a fixed-width table with a rule under its header",
         ShapeFile("Date        Numbers             Bonus\n----------  ------------------  -----",
                   [](const RowParts& p) {
                       std::string numbers = Joined(p.numbers, " ");
                       // 18 characters match the dashes under "Numbers" and exceed the longest
                       // list of 17, so nothing is cut off. The blanks inside the list still split
                       // it into six columns, 2 to 7.
                       numbers.resize(18, ' ');
                       return Iso(p) + "  " + numbers + "  " + std::to_string(p.index % 44 + 1);
                   }),
         "date from column 1, numbers from columns 2\u20137, column 8 left out"},
        {"numbers joined by slashes",
         ShapeFile("Date,Winning Numbers,Bonus",
                   [](const RowParts& p) {
                       // Slashes also separate the parts of a date, yet 6/8/17/19/34/41 has to be
                       // read as six numbers in one field.
                       return Iso(p) + "," + Joined(p.numbers, "/") + "," + std::to_string(p.index % 44 + 1);
                   }),
         "date from column 1, numbers from column 2, column 3 left out"},
        {"Windows-1252 words and a prize in euros",
         ShapeFile("Ziehung am;Gewinnzahlen 1;2;3;4;5;6;Gewinn in \x80",
                   [](const RowParts& p) { return Iso(p) + ";" + Joined(p.numbers, ";") + ";1.000\xA0\x80"; }),
         "date from column 1, numbers from columns 2\u20137, column 8 left out"},
    };
    const std::vector<DrawNumbers> draws = ShapeDraws();
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(c.text);
        ASSERT_EQ(plan.outcome, ImportOutcome::Ready) << c.name << ": " << ResultsImport::Summary(plan);
        // Compares all 320 draws, so a column taken wrongly or a day and month swapped in a single
        // row shows up.
        EXPECT_EQ(plan.merged, draws) << c.name;
        // Titles, rules, comments and totals are not counted as rows.
        EXPECT_EQ(plan.rows, kShapeDraws) << c.name;
        EXPECT_EQ(ResultsImport::ColumnsTaken(plan), c.columns) << c.name;
    }
}

TEST(ResultsImport, RefusesFilesOfOtherKindsSayingWhatTheyAre)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string problem;
    };
    // The kind is told by the first bytes and, for the three that start with the same zip
    // signature, by the names that follow it. The explicit lengths keep the zero bytes, at which a
    // plain literal would be cut short.
    const Case cases[] = {
        {"an xlsx workbook", std::string("PK\x03\x04\x14\0\0\0", 8) + "[Content_Types].xml xl/workbook.xml",
         "a spreadsheet workbook (.xlsx), not text; save it from the spreadsheet as CSV"},
        {"an ods workbook",
         std::string("PK\x03\x04\x14\0\0\0", 8) + "mimetypeapplication/vnd.oasis.opendocument.spreadsheet",
         "a spreadsheet workbook (.ods)"},
        {"an old xls workbook", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10),
         "an older spreadsheet workbook (.xls)"},
        {"a zip archive", std::string("PK\x03\x04\x14\0\0\0", 8) + "results.csv", "a zip archive"},
        {"a PDF", "%PDF-1.4\n", "a PDF document"},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(c.bytes);
        EXPECT_EQ(plan.outcome, ImportOutcome::Refused) << c.name;
        EXPECT_NE(plan.problem.find(c.problem), std::string::npos) << c.name << ": " << plan.problem;
    }
}

TEST(ResultsImport, SettlesOrRefusesTheAmbiguousCases)
{
    struct Case {
        const char* name;
        std::string text;
        ImportOutcome outcome;
        // Which of the two it is depends on the outcome. Only a part has to match, so a refusal
        // may go on to say how to settle the matter.
        std::string expected; // the columns taken, or the problem
    };
    // Pairs that look alike but end differently. Seven number columns after the date are read as
    // six and a bonus, yet before the date they are refused, since the odd one may stand at either
    // end. A short header is refused if it names a bonus it does not stand over, and accepted if
    // it names none. 03/12 and 07/05/1997 fall on draw days in both orders. 04/05 is a draw day
    // only as April 5 and 09/04 only as April 9, so those two contradict each other.
    const Case cases[] = {
        {"a bonus beside six numbers, no header", "1997-04-02,15,18,20,41,43,44,7\n1997-04-05,3,12,17,25,31,40,9\n",
         ImportOutcome::Ready, "date from column 1, numbers from columns 2\u20137, column 8 left out"},
        {"draw numbers within 1..44 before the date",
         "40,1997-04-02,15,18,20,41,43,44\n41,1997-04-05,3,12,17,25,31,40\n", ImportOutcome::Ready,
         "date from column 2, numbers from columns 3\u20138, column 1 left out"},
        {"a draw number within 1..44 after the date, no header",
         "1997-03-26,11,2,5,9,23,32,34\n1997-03-29,12,4,13,23,32,34,44\n1997-04-02,13,15,18,20,41,43,44\n"
         "1997-04-05,14,3,12,17,25,31,40\n",
         ImportOutcome::Ready, "date from column 1, numbers from columns 3\u20138, column 2 left out"},
        {"seven number columns before the date, no header",
         "15,18,20,41,43,44,7,1997-04-02\n3,12,17,25,31,40,9,1997-04-05\n", ImportOutcome::Refused,
         "the six numbers may be in columns 1\u20136 or columns 2\u20137"},
        {"a header of fewer fields than the rows that names a bonus",
         "Date,Numbers,Bonus\n1997-04-02,15,18,20,41,43,44,7\n1997-04-05,3,12,17,25,31,40,9\n", ImportOutcome::Refused,
         "the six numbers may be in columns 2\u20137 or columns 3\u20138: the header's words do not stand over"},
        {"a bonus heading over several blank-separated columns",
         "Date Numbers Bonus\n1997-04-02 15 18 20 41 43 44 7\n1997-04-05 3 12 17 25 31 40 9\n", ImportOutcome::Refused,
         "the six numbers may be in columns 2\u20137 or columns 3\u20138: the header's words do not stand over"},
        {"a header of fewer fields naming no bonus",
         "Date,Numbers\n1997-04-02,15,18,20,41,43,44,7\n1997-04-05,3,12,17,25,31,40,9\n", ImportOutcome::Ready,
         "date from column 1, numbers from columns 2\u20137, column 8 left out"},
        {"both day/month readings on draw days", "03/12/1997,5,17,21,24,25,30\n07/05/1997,1,2,3,4,5,6\n",
         ImportOutcome::Refused, "may be day/month or month/day"},
        {"dates that are draw days in different orders", "04/05/1997,3,12,17,25,31,40\n09/04/1997,1,2,3,4,5,6\n",
         ImportOutcome::Refused,
         "the dates disagree: the one on line 2 falls on a draw day only read day first, "
         "the one on line 1 only read month first"},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(c.text);
        EXPECT_EQ(plan.outcome, c.outcome) << c.name << ": " << ResultsImport::Summary(plan);
        // A refused plan explains itself in problem; a Ready one is judged by the columns it took.
        const std::string said =
            plan.outcome == ImportOutcome::Refused ? plan.problem : ResultsImport::ColumnsTaken(plan);
        EXPECT_NE(said.find(c.expected), std::string::npos) << c.name << ": " << said;
    }
}

} // namespace
