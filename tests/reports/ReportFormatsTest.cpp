/*
 * Pins down how report tables are written as text, CSV and JSON. Exact strings fix the layout of
 * small tables, while a round trip writes further tables, parses them back with ParseReport and
 * lets DifferenceBetween compare the figures, an empty answer meaning no difference. The two
 * approaches complement each other: a changed space or quote fails the first, a lost or wrong
 * figure fails the second. The tables come from functions that build new values, so no test
 * depends on another having run.
 */
#include "reports/ReportFormats.h"
#include "reports/ReportParsers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The scope's last two numbers are positions of draws, both included, so 2 to 5 makes 4 draws. The
// cells cover awkward writings: -0.004 at two places rounds to zero but keeps its sign as -0.00,
// one text holds both a comma and quotes, and the second row ends in a missing value.
ReportTable SmallTable()
{
    return {{"number", "date", "factor"},
            {{std::int64_t{7}, std::string("1995-03-08"), FixedPoint{-0.004, 2}},
             {std::int64_t{44}, std::string("a, \"quoted\" text"), NoValue{}}},
            {"conjunction", 6, 17, 2, 5}};
}

struct WrittenCase {
    // Ends up in the generated test's name, so googletest needs it to be unique in the list and
    // made of plain letters and digits.
    const char* name;
    ReportFormat format;
    const char* written;
};

class WrittenForm : public testing::TestWithParam<WrittenCase> {};

TEST_P(WrittenForm, IsExactlyTheDocumentedLayout)
{
    EXPECT_EQ(WriteReport(SmallTable(), GetParam().format), GetParam().written);
}

// One table in three formats shows how each writes a missing value: a dash in text, nothing
// between the commas in CSV, null in JSON. A deliberate layout change has to be repeated in these
// strings character by character, padding included.
INSTANTIATE_TEST_SUITE_P(
    ReportFormats, WrittenForm,
    testing::Values(
        WrittenCase{"TextAlignsFiguresRightAndTextsLeft", ReportFormat::Text,
                    "conjunction report, number 17, Since March 8, 1995 (all): 4 draws, 1995-03-15 to 1995-03-25\n"
                    "\n"
                    "number  date              factor\n"
                    "     7  1995-03-08         -0.00\n"
                    "    44  a, \"quoted\" text       -\n"},
        WrittenCase{
            "CsvQuotesOnlyWhatNeedsItAndRepeatsTheScope", ReportFormat::Csv,
            "number,date,factor,report_kind,report_period,report_period_words,report_number,report_first_draw,"
            "report_last_draw,report_draws\n"
            "7,1995-03-08,-0.00,conjunction,all,\"Since March 8, 1995\",17,1995-03-15,1995-03-25,4\n"
            "44,\"a, \"\"quoted\"\" text\",,conjunction,all,\"Since March 8, 1995\",17,1995-03-15,1995-03-25,4\n"},
        WrittenCase{"JsonHoldsTheScopeAndOneObjectPerRow", ReportFormat::Json,
                    "{\n"
                    "  \"kind\": \"conjunction\",\n"
                    "  \"period\": \"all\",\n"
                    "  \"period_words\": \"Since March 8, 1995\",\n"
                    "  \"number\": 17,\n"
                    "  \"first_draw\": \"1995-03-15\",\n"
                    "  \"last_draw\": \"1995-03-25\",\n"
                    "  \"draws\": 4,\n"
                    "  \"rows\": [\n"
                    "    {\"number\": 7, \"date\": \"1995-03-08\", \"factor\": -0.00},\n"
                    "    {\"number\": 44, \"date\": \"a, \\\"quoted\\\" text\", \"factor\": null}\n"
                    "  ]\n"
                    "}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a number, that part drops out of the title and its CSV field stays empty. One finding
// has a p-value and the other has none, so a single table shows both cases.
ReportTable TableWithTests()
{
    ReportTable table{{"shared", "draws"}, {{std::int64_t{0}, std::int64_t{3}}}, {"repeats", 5, std::nullopt, 2, 5}};
    table.findings = {{"repeats", 0.000012345, "Departs, \"so\" to say."}, {"few", std::nullopt, "Too few."}};
    return table;
}

TEST(ReportFormats, TestsFollowTheFiguresInEveryFormat)
{
    // The text form gives just the sentences, each after a blank line, and leaves out names and
    // p-values.
    EXPECT_EQ(WriteReport(TableWithTests(), ReportFormat::Text),
              "repeats report, Past 6 Weeks (6-weeks): 4 draws, 1995-03-15 to 1995-03-25\n"
              "\n"
              "shared  draws\n"
              "     0      3\n"
              "\n"
              "Departs, \"so\" to say.\n"
              "\n"
              "Too few.\n");
    // Each finding adds two columns named after it, so repeats gives report_repeats_p_value and
    // report_repeats_meaning. The p-value 0.000012345 is written with four significant digits as
    // 1.234e-05.
    EXPECT_EQ(WriteReport(TableWithTests(), ReportFormat::Csv),
              "shared,draws,report_kind,report_period,report_period_words,report_number,report_first_draw,"
              "report_last_draw,report_draws,report_repeats_p_value,report_repeats_meaning,report_few_p_value,"
              "report_few_meaning\n"
              "0,3,repeats,6-weeks,Past 6 Weeks,,1995-03-15,1995-03-25,4,1.234e-05,\"Departs, \"\"so\"\" to say.\",,"
              "Too few.\n");
    // Searching for a part limits this check to the tests array and its place before the rows. The
    // whole output is printed on failure, since a failed find by itself shows only a position.
    const std::string json = WriteReport(TableWithTests(), ReportFormat::Json);
    EXPECT_NE(json.find("  \"tests\": [\n"
                        "    {\"name\": \"repeats\", \"p_value\": 1.234e-05, \"meaning\": \"Departs, \\\"so\\\" to "
                        "say.\"},\n"
                        "    {\"name\": \"few\", \"p_value\": null, \"meaning\": \"Too few.\"}\n"
                        "  ],\n"
                        "  \"rows\": [\n"),
              std::string::npos)
        << json;
}

struct RoundTripCase {
    const char* name;
    ReportTable table;
    // Holds just the formats from which the table can be read back whole.
    std::vector<ReportFormat> formats;
};

const std::vector<ReportFormat> kEveryFormat = {ReportFormat::Text, ReportFormat::Csv, ReportFormat::Json};

std::vector<RoundTripCase> RoundTripCases()
{
    // Expected back as a missing value, the same as NoValue.
    const double notFinite = std::numeric_limits<double>::quiet_NaN();
    // The figures sit at the edges of rounding: 0.1234567 at five places comes back as 0.12346,
    // 1e-9 at four places as zero, and -123456.5 at no places is a tie, where either neighbour is
    // half a unit away and passes. The table with a line break leaves out Text because that form
    // is read line by line.
    return {
        {"SmallTable", SmallTable(), kEveryFormat},
        {"FiguresOfEveryKind",
         {{"whole", "fixed", "none", "text"},
          {{std::int64_t{0}, FixedPoint{0.1234567, 5}, NoValue{}, std::string("Past 2 Years")},
           {std::int64_t{-32768}, FixedPoint{-123456.5, 0}, FixedPoint{notFinite, 3}, std::string("x")},
           {std::int64_t{9359}, FixedPoint{1e-9, 4}, NoValue{}, std::string("{12.34%}")}},
          {"frequency", 1, std::nullopt, 9, 216}},
         kEveryFormat},
        // JSON names its columns and CSV its scope only in its rows, so a table without
        // rows reads back whole only from the text.
        {"NoRows", {{"number", "count"}, {}, {"trend", 0, 4, 0, 0}}, {ReportFormat::Text}},
        {"LineBreakInsideAText",
         {{"meaning"},
          {{std::string("two\nlines")}, {std::string("tab\tand \\ backslash")}},
          {"fair-draw", 5, std::nullopt, 205, 216}},
         {ReportFormat::Csv, ReportFormat::Json}},
    };
}

TEST(ReportFormats, EveryFormatParsesBackToTheSameFigures)
{
    for (const auto& testCase : RoundTripCases()) {
        for (auto format : testCase.formats) {
            const auto written = WriteReport(testCase.table, format);
            // The answer names the first difference found, and EXPECT_EQ lets the remaining tables
            // and formats run after a failure.
            EXPECT_EQ(DifferenceBetween(testCase.table, ParseReport(written, format)), "")
                << testCase.name << " as format " << static_cast<int>(format) << ":\n"
                << written;
        }
    }
}

TEST(ReportFormats, TheTitleNamesOnlyWhatTheReportHas)
{
    // Period 0 and an absent number take their parts out of the title together with the commas.
    // Draws 0 to 8 count as 9.
    const ReportTable table{
        {"number", "count"}, {{std::int64_t{1}, std::int64_t{3}}}, {"frequency-chart", 0, std::nullopt, 0, 8}};
    const std::string text = WriteReport(table, ReportFormat::Text);
    EXPECT_EQ(text.substr(0, text.find('\n')), "frequency-chart report: 9 draws, 1995-03-08 to 1995-04-05");
}

TEST(ReportFormats, FormatNamesAreExact)
{
    struct Case {
        const char* name;
        std::optional<ReportFormat> format;
    };
    // CSV in capitals and jsonl, which merely starts with a known name, are both refused: neither
    // case folding nor prefix matching is allowed.
    const Case cases[] = {{"text", ReportFormat::Text}, {"csv", ReportFormat::Csv}, {"json", ReportFormat::Json},
                          {"CSV", std::nullopt},        {"", std::nullopt},         {"jsonl", std::nullopt}};
    for (const auto& testCase : cases)
        EXPECT_EQ(ReportFormatNamed(testCase.name), testCase.format) << '"' << testCase.name << '"';
}

} // namespace
