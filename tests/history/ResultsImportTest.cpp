#include "history/DrawHistory.h"
#include "history/ResultsExport.h"
#include "history/ResultsImport.h"
#include "history/ResultsTable.h"
#include "history/TestDraws.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The built-in history ends with draw 215 (Saturday March 29, 1997: 4 13 23 32 34 44)
// and draw 216 (Wednesday April 2, 1997: 15 18 20 41 43 44); 217 falls on April 5.
const DrawNumbers kNewDraw = Draw(3, 12, 17, 25, 31, 40);

std::vector<DrawNumbers> BuiltInDraws()
{
    const DrawHistory history = DrawHistory::BuiltIn();
    return {history.DrawArchive().begin(), history.DrawArchive().end()};
}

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
        int held;
    };
    const Case cases[] = {
        {"comma separated with a header",
         "date,n1,n2,n3,n4,n5,n6\n1997-04-02,15,18,20,41,43,44\n1997-04-05,3,12,17,25,31,40\n", {}, 1},
        {"numbers in any order", "1997-04-02,44,43,41,20,18,15\n1997-04-05,40,31,25,17,12,3\n", {}, 1},
        {"semicolons and dotted dates", "02.04.1997;15;18;20;41;43;44\n05.04.1997;3;12;17;25;31;40\n", {}, 1},
        {"tabs and a header with a bonus column",
         "Draw Date\tBall 1\tBall 2\tBall 3\tBall 4\tBall 5\tBall 6\tBonus\n"
         "1997-04-02\t15\t18\t20\t41\t43\t44\t7\n1997-04-05\t3\t12\t17\t25\t31\t40\t9\n",
         {}, 1},
        {"runs of blanks and tabs", "  1997-04-02   15 18\t20 41  43 44 \n1997-04-05 3 12 17 25 31 40\n", {}, 1},
        {"the analyzer's own dates, quoted",
         "\"Wednesday April  2, 1997\",15,18,20,41,43,44\n\"Saturday April 5, 1997\",3,12,17,25,31,40\n", {}, 1},
        {"quoted dates between blanks", "\"Saturday April 5, 1997\" 3 12 17 25 31 40\n", {}, 0},
        {"quoted numbers and prize fields, columns named out of order",
         "Draw No;n6;n5;Date;n4;n3;n2;n1;Jackpot\n"
         "1234;\"44\";43;1997-04-02;41;20;18;15;\"1;000,00\"\n"
         "1235;40;31;1997-04-05;25;17;12;3;\"2;500,00\"\n",
         {}, 1},
        {"newest first", "1997-04-05,3,12,17,25,31,40\n1997-04-02,15,18,20,41,43,44\n1997-03-29,4,13,23,32,34,44\n", {}, 2},
        {"byte order mark, Windows line ends and blank lines",
         "\xEF\xBB\xBF" "date,n1,n2,n3,n4,n5,n6\r\n\r\n1997-04-05,3,12,17,25,31,40\r\n\r\n", {}, 0},
        {"month first, settled by a day above 12", "03/29/1997,4,13,23,32,34,44\n04/05/1997,3,12,17,25,31,40\n", {}, 1},
        {"day first, settled by a day above 12", "29/03/1997,4,13,23,32,34,44\n05/04/1997,3,12,17,25,31,40\n", {}, 1},
        {"month first, as asked", "04/02/1997,15,18,20,41,43,44\n04/05/1997,3,12,17,25,31,40\n",
         WithOrder(DateOrder::MonthFirst), 1},
        {"day first, as asked", "02/04/1997,15,18,20,41,43,44\n05/04/1997,3,12,17,25,31,40\n",
         WithOrder(DateOrder::DayFirst), 1},
        {"columns chosen, the header skipped",
         "no,date,bonus,a,b,c,d,e,f\n17,1997-04-05,9,3,12,17,25,31,40\n", WithColumns("2,4-9"), 0},
        {"columns chosen without a header", "1997-04-05,9,3,12,17,25,31,40\n", WithColumns("1,3,4,5,6,7,8"), 0},
        {"a bonus after six numbers", "1997-04-05,3,12,17,25,31,40,41\n", {}, 0},
        {"a header without number 4", "date,n1,n2,n3,n5,n6,n7\n1997-04-05,3,12,17,25,31,40\n", {}, 0},
        {"a header naming a number twice", "date,n1,n2,n3,n4,n5,n5,n6\n1997-04-05,3,12,17,25,31,41,40\n", {}, 0},
        {"a header without a date", "when,n1,n2,n3,n4,n5,n6\n1997-04-05,3,12,17,25,31,40\n", {}, 0},
        {"a header of bare places", "Date,1,2,3,4,5,6\n1997-04-05,3,12,17,25,31,40\n", {}, 0},
        {"slashed, settled by the draw days", "04/05/1997,3,12,17,25,31,40\n", {}, 0},
    };
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(c.text, c.options);
        ASSERT_EQ(plan.outcome, ImportOutcome::Ready) << c.name << ": " << ResultsImport::Summary(plan);
        EXPECT_EQ(plan.held, c.held) << c.name;
        EXPECT_EQ(plan.added, 1) << c.name;
        ASSERT_EQ(plan.merged.size(), 218u) << c.name;
        EXPECT_EQ(plan.merged[217], kNewDraw) << c.name;
        EXPECT_TRUE(plan.conflicts.empty()) << c.name;
    }
}

TEST(ResultsImport, RefusesAFaultyFileNamingTheLineAndTheFault)
{
    struct Case {
        const char* name;
        std::string text;
        int line;
        std::string problem;
    };
    const std::string header = "date,n1,n2,n3,n4,n5,n6\n";
    const std::string newRow = "1997-04-05,3,12,17,25,31,40\n";
    const Case cases[] = {
        {"a date not of the calendar", header + "1997-02-30,3,12,17,25,31,40\n", 2, "is not a day of the calendar"},
        {"a date in no known form", "1997/04/05,3,12,17,25,31,40\n", 1, "is not a date in a known form"},
        {"not a draw day", header + newRow + "1997-04-08,1,2,3,4,5,6\n", 3,
         "\"1997-04-08\" is a Tuesday, not a draw day"},
        {"the wrong weekday", "\"Friday April 5, 1997\",3,12,17,25,31,40\n", 1, "names the wrong weekday"},
        {"before the first draw", "1995-03-04,3,12,17,25,31,40\n", 1, "comes before the first draw, Wednesday March 8, 1995"},
        {"beyond the largest history", header + "2084-11-11,3,12,17,25,31,40\n", 2,
         "lies beyond the last draw a history can hold, Wednesday November 8, 2084"},
        {"a number above 44", header + "1997-04-05,3,12,17,25,31,45\n", 2, "the number 45 lies outside 1..44"},
        {"a number 0", header + "1997-04-05,0,12,17,25,31,40\n", 2, "the number 0 lies outside 1..44"},
        {"five numbers", "1997-04-05,3,12,17,25,31\n", 1, "found a date and 5 numbers, expected six"},
        {"a number twice", newRow + "1997-04-09,3,12,17,25,31,3\n", 2, "the number 3 appears twice"},
        {"not a whole number", "1997-04-05,3,12,17,25,31,4O\n", 1, "the number \"4O\" is not a whole number"},
        {"an empty number", header + "1997-04-05,3,12,,25,31,40\n", 2, "number 3 is missing"},
        {"a short row under a header", header + "1997-04-05,3,12,17\n", 2, "found a date and 3 numbers, expected six"},
        {"a short row after others", header + newRow + "1997-04-09,3,12,17\n", 3, "found a date and 3 numbers, expected six"},
        {"a gap after the newest held draw", newRow + "1997-04-12,1,2,3,4,5,6\n", 2,
         "no draw is given for Wednesday April 9, 1997, the draw after Saturday April 5, 1997"},
        {"a file that starts later", "1998-01-03,1,2,3,4,5,6\n", 1,
         "no draw is given for Saturday April 5, 1997, the draw after Wednesday April 2, 1997"},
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
        EXPECT_TRUE(plan.merged.empty()) << c.name;
        EXPECT_EQ(plan.dateOrderUnsettled, c.problem == "no date of the file settles it") << c.name;
    }
}

// Rows for the draws after the built-in history, 217 on, each a new draw.
std::vector<std::string> NewRows(int count)
{
    std::vector<std::string> rows;
    for (int at = 0; at < count; ++at) {
        rows.push_back("\"" + ResultsDate::Words(217 + at) + "\"," + std::to_string(1 + at % 38) + ",40,41,42,43,44");
    }
    return rows;
}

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
    const std::vector<std::string> rows = NewRows(20);
    for (const auto& c : cases) {
        const ImportPlan plan = Plan(Joined(rows, c.ends));
        ASSERT_EQ(plan.outcome, ImportOutcome::Ready) << c.name << ": " << ResultsImport::Summary(plan);
        EXPECT_EQ(plan.rows, 20) << c.name;
        EXPECT_EQ(plan.added, 20) << c.name;
        // A faulty row after them is named with its own line.
        const ImportPlan faulty = Plan(Joined(rows, c.ends) + "\"" + ResultsDate::Words(237) + "\",1,2,3,4,5,45");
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
        EXPECT_EQ(plan.problem, "a quoted field opened on line " + std::to_string(c.line) + " is never closed")
            << c.name;
    }
}

TEST(ResultsImport, ARowOfTooManyFieldsIsRefused)
{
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
    const std::string text = "1997-03-29,4,13,23,32,34,44\n1997-04-02,1,2,3,4,5,6\n1997-04-05,3,12,17,25,31,40\n";
    const ImportPlan kept = Plan(text);
    EXPECT_EQ(kept.outcome, ImportOutcome::Conflicting);
    EXPECT_TRUE(kept.merged.empty());
    EXPECT_FALSE(kept.ChangesHistory());
    ASSERT_EQ(kept.conflicts.size(), 1u);
    EXPECT_EQ(kept.conflicts[0].line, 2);
    EXPECT_EQ(kept.conflicts[0].index, 216);
    EXPECT_EQ(ResultsImport::Summary(kept), "3 rows: 1 already held, 1 new up to Saturday April 5, 1997, 1 conflicting:\n"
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
    EXPECT_EQ(replaced.merged[215], Draw(4, 13, 23, 32, 34, 44));
}

TEST(ResultsImport, SummaryCountsWithThousandsAndListsAFewConflicts)
{
    // Every held draw given with other numbers, and 2,000 new ones.
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    std::vector<DrawNumbers> draws(builtIn.DrawArchive().begin(), builtIn.DrawArchive().end());
    for (auto& draw : draws)
        draw = draw == Draw(1, 2, 3, 4, 5, 6) ? Draw(1, 2, 3, 4, 5, 7) : Draw(1, 2, 3, 4, 5, 6);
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
    EXPECT_TRUE(summary.ends_with("\n  and 197 more")) << summary;
}

TEST(ResultsImport, ExportThenImportGivesTheSameHistory)
{
    std::vector<DrawNumbers> draws = BuiltInDraws();
    for (int index = 217; index < 3000; ++index)
        draws.push_back(Draw(1 + index % 39, 40, 41, 42, 43, 44));
    draws[5] = Draw(1, 2, 3, 4, 5, 6);
    const DrawHistory history = DrawHistory::FromArchive(draws);
    const std::string text = ResultsExport::Text(history);
    EXPECT_TRUE(text.starts_with("date,n1,n2,n3,n4,n5,n6\n1995-03-08,6,8,17,19,34,41\n"));

    ImportOptions replace;
    replace.conflicts = ConflictRule::Replace;
    const ImportPlan plan = Plan(text, replace);
    ASSERT_EQ(plan.outcome, ImportOutcome::Ready) << ResultsImport::Summary(plan);
    EXPECT_EQ(plan.merged, draws);
    EXPECT_EQ(plan.held, 216);
    EXPECT_EQ(plan.added, 3000 - 217);

    const ImportPlan again = ResultsImport::Plan(text, draws, {});
    ASSERT_EQ(again.outcome, ImportOutcome::Ready);
    EXPECT_FALSE(again.ChangesHistory());
    EXPECT_EQ(again.held, 3000);
}

TEST(ResultsImport, ParsesAColumnList)
{
    struct Case {
        const char* list;
        bool valid;
        int date;
        std::array<int, 6> numbers;
    };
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
        if (!columns)
            continue;
        EXPECT_EQ(columns->date, c.date) << c.list;
        EXPECT_EQ(columns->numbers, c.numbers) << c.list;
    }
}

} // namespace
