/*
 * Opens a window through a test application, sets it with button presses, menu choices and clicks,
 * and paints it onto a recording canvas. Bar heights, texts and line segments read back from that
 * canvas are compared with the cells of the report built from the same history. The later tests
 * need no window: they hold reports against hand-worked fixtures, against sums that must come out,
 * and against each other. Most tables also go through the writer and parser of each format.
 */
#include "analysis/CombinationCounts.h"
#include "analysis/TicketCheck.h"
#include "history/TicketText.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"
#include "reports/ReportParsers.h"
#include "reports/ReportSort.h"
#include "support/FakeWindowSystem.h"
#include "windowing/CommandNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <random>

// Each report against the window that draws the same figures, opened and set as a
// user would, on the built-in history and on a longer one; and every report parses
// back from every format to the figures it holds.
namespace {

// Canvas y grows downward, so a bar runs from here to a smaller y. A number with no height gets a
// stub one pixel below the base line, which BarHeights reads as 0.
constexpr int kBaseLine = 355;
constexpr int kStubTop = 356;

// 700 draws of six distinct numbers, seeded, so the trend graph cuts at 600 draws.
DrawHistory LongHistory()
{
    // The engine's sequence is fixed by the standard but the way std::shuffle uses it is not, so
    // another standard library may give other draws. Expectations should be worked out from the
    // history and not from particular numbers in it.
    std::mt19937 engine(44);
    std::vector<DrawNumbers> draws;
    for (int draw = 0; draw < 700; ++draw) {
        std::vector<std::uint8_t> pool;
        for (int number = kLowestNumber; number <= kHighestNumber; ++number)
            pool.push_back(static_cast<std::uint8_t>(number));
        // Taking the first six of a shuffled pool gives six different numbers without having to
        // reject repeats.
        std::shuffle(pool.begin(), pool.end(), engine);
        DrawNumbers numbers{};
        std::copy_n(pool.begin(), numbers.size(), numbers.begin());
        // The shuffle leaves the six in random order; sorted, they stand ascending like the draws
        // written out in the fixtures below.
        std::sort(numbers.begin(), numbers.end());
        draws.push_back(numbers);
    }
    return DrawHistory::FromArchive(std::move(draws));
}

struct NamedHistory {
    const char* name;
    // A function and not a finished history, so that each window can be given a fresh one to move
    // from.
    DrawHistory (*make)();
};
const NamedHistory kHistories[] = {{"built-in", &DrawHistory::BuiltIn}, {"700 draws", &LongHistory}};

// Reads whole and fixed-point cells alike as a double. A cell with text or no value records a
// failure and counts as 0, so the test runs on and reports its other differences too.
double Figure(const ReportCell& cell)
{
    if (const auto* whole = std::get_if<std::int64_t>(&cell))
        return static_cast<double>(*whole);
    if (const auto* fixed = std::get_if<FixedPoint>(&cell))
        return fixed->value;
    ADD_FAILURE() << "the cell holds no figure";
    return 0;
}

// Writes a cell the way the windows and reports show it: 25 with two places becomes "25.00", a
// whole number has no point, and a cell without a value is dashes. A text cell is not meant to
// come here; it fails in Figure.
std::string Written(const ReportCell& cell)
{
    const auto* fixed = std::get_if<FixedPoint>(&cell);
    if (fixed == nullptr)
        return std::holds_alternative<NoValue>(cell) ? "--.---" : std::to_string(static_cast<long long>(Figure(cell)));
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", fixed->places, fixed->value);
    return text;
}

// The second argument is a set of characters, not a prefix or suffix: with " {%}" the text "{
// 1.5%}" comes down to "1.5". Text made up wholly of such characters becomes empty, since erasing
// from npos + 1 erases from 0.
std::string Trimmed(std::string text, const char* cut = " ")
{
    text.erase(0, text.find_first_not_of(cut));
    text.erase(text.find_last_not_of(cut) + 1);
    return text;
}

// Every format gives the table's figures back.
void ExpectEveryFormatParsesBack(const ReportTable& table, const std::string& what)
{
    for (auto format : {ReportFormat::Text, ReportFormat::Csv, ReportFormat::Json})
        EXPECT_EQ(DifferenceBetween(table, ParseReport(WriteReport(table, format), format)), "")
            << what << " in format " << static_cast<int>(format);
}

// The height of every number's bar, 0 for a stub.
std::map<int, int> BarHeights(const RecordingCanvas& canvas)
{
    std::map<int, int> heights;
    for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Line)) {
        // Number n has its bar at x = 44 + 13n, so a line at x 265 belongs to 17, and if it ends
        // at y 300 its height is 55. Width, direction, base line and the remainder keep other
        // lines out. The range check is needed as well, because x 44 and x 31 also divide evenly,
        // giving 0 and -1.
        const int number = (call.x1 - 44) / 13;
        if (call.width == 3 && call.x1 == call.x2 && call.y1 == kBaseLine && (call.x1 - 44) % 13 == 0
            && number >= kLowestNumber && number <= kHighestNumber)
            heights[number] = call.y2 == kStubTop ? 0 : kBaseLine - call.y2;
    }
    return heights;
}

// The bars stand in proportion to the counts above the smallest one (the tested
// number of a conjunction chart left out): height = trunc(excess * scale).
void ExpectBarsFollowCounts(const RecordingCanvas& canvas, const ReportTable& table, int skipped,
                            const std::string& what)
{
    const auto heights = BarHeights(canvas);
    // The tested number of a conjunction chart must have no bar of this kind at all, which leaves
    // 43. The assertion comes first because heights.at below throws for a number without a bar.
    ASSERT_EQ(heights.size(), skipped == 0 ? 44U : 43U) << what;
    // Starts above any count these histories can give, so the first row replaces it.
    int smallest = 1 << 20;
    int largest = 0;
    for (const auto& row : table.rows) {
        const int number = static_cast<int>(Figure(row[0]));
        if (number == skipped)
            continue;
        smallest = std::min(smallest, static_cast<int>(Figure(row[1])));
        largest = std::max(largest, static_cast<int>(Figure(row[1])));
    }
    int tallest = 0;
    for (const auto& [number, height] : heights)
        tallest = std::max(tallest, height);
    // The chart's scale is recovered from the picture, the tallest bar standing for the largest
    // excess. With counts from 20 to 40 and a tallest bar of 250 it is 12.5, so a count of 27
    // should stand at 87.5 and is drawn at 87. The counts must not all be equal, or this divides
    // by zero.
    const double scale = double(tallest) / (largest - smallest);
    for (const auto& row : table.rows) {
        const int number = static_cast<int>(Figure(row[0]));
        if (number == skipped)
            continue;
        const int excess = static_cast<int>(Figure(row[1])) - smallest;
        // The tallest bar was itself cut to whole pixels, so the recovered scale can be slightly
        // low while the drawn height is cut down too. The two errors pull opposite ways and each
        // stays under a pixel, hence the tolerance of one.
        EXPECT_NEAR(heights.at(number), excess * scale, 1.0) << what << ", number " << number;
        // The tolerance above would let a bar of one pixel pass for none. This line requires the
        // stub for the smallest count and for no other.
        EXPECT_EQ(heights.at(number) == 0, excess == 0) << what << ", number " << number;
    }
}

// One application with its own history. Press and choose first, then paint: a canvas records the
// state at the moment of painting and does not follow later input.
struct OpenWindow {
    explicit OpenWindow(DrawHistory history)
        : app(std::move(history))
    {
    }
    void Press(ButtonId id) const { app.application->PressButton(id); }
    void Choose(CommandId command) const { app.application->ChooseMenuItem(command); }
    RecordingCanvas Paint() const { return app.PaintTop(); }
    // The report is built from the draws the application itself holds, so report and window cannot
    // differ by their input. The reference is good only as long as the window lives.
    const DrawHistory& History() { return app.State().history; }
    TestApplication app;
};

TEST(AnalysisReports, FrequencyCountsAreTheBarsOfEveryPeriod)
{
    for (const auto& history : kHistories) {
        for (int period = 1; period <= 5; ++period) {
            // A new window for each period, so that no selection is carried over from the one
            // before.
            OpenWindow window(history.make());
            window.Press(ButtonId::FrequencyAnalyses);
            window.Press(PeriodButton(period));
            const ReportTable report = FrequencyReport(window.History(), period);
            const std::string what = std::string(history.name) + ", period " + std::to_string(period);
            // No number is 0, so passing 0 as the skipped number leaves none out.
            ExpectBarsFollowCounts(window.Paint(), report, 0, what);
            ExpectEveryFormatParsesBack(report, what);
        }
    }
}

TEST(AnalysisReports, RegressionFieldsAreTheTextsOfEveryPeriodRow)
{
    for (const auto& history : kHistories) {
        // The lowest number, the highest and one between.
        for (int number : {1, 17, 44}) {
            OpenWindow window(history.make());
            window.Press(ButtonId::RegressionAnalyses);
            window.Choose(NumberCommand(number));
            const ReportTable report = RegressionReport(window.History(), number);
            const std::string what = std::string(history.name) + ", number " + std::to_string(number);
            ExpectEveryFormatParsesBack(report, what);
            const RecordingCanvas canvas = window.Paint();
            // The five rows, in period order: factor at x 205, correlation 310,
            // determination 370, frequency 510.
            std::map<int, std::vector<std::string>> drawn;
            // Grouping by x keeps the order of drawing within a column, so the index in a column
            // is the period less one: drawn[205][0] is the factor of period 1.
            for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Text))
                drawn[call.x1].push_back(call.text);
            ASSERT_EQ(report.rows.size(), 5U);
            for (std::size_t period = 0; period < 5; ++period) {
                const auto& row = report.rows[period];
                const std::string at = what + ", period " + std::to_string(period + 1);
                ASSERT_EQ(drawn[205].size(), 5U) << at;
                EXPECT_EQ(Trimmed(drawn[205][period]), Written(row[3])) << at;
                EXPECT_EQ(Trimmed(drawn[310][period]), Written(row[4])) << at;
                // This column is drawn within braces and with a percent sign, which the cell does
                // not hold, so they are cut off along with the padding.
                EXPECT_EQ(Trimmed(drawn[370][period], " {%}"), Written(row[5])) << at;
                EXPECT_EQ(Trimmed(drawn[510][period], " %"), Written(row[6])) << at;
                // Compared untrimmed, unlike the columns before it: braces, percent sign and the
                // absence of padding must all match.
                EXPECT_EQ(drawn[570][period], "{" + Written(row[7]) + "%}") << at;
            }
        }
    }
}

TEST(AnalysisReports, ConjunctionCountsAreTheBarsAndTheTestedNumbersDrawings)
{
    for (const auto& history : kHistories) {
        for (const auto& [period, number] : {std::pair{1, 1}, std::pair{3, 24}, std::pair{5, 44}}) {
            OpenWindow window(history.make());
            window.Press(ButtonId::ConjunctionAnalyses);
            window.Press(PeriodButton(period));
            // A click on the number's own strip, 13 pixels wide and starting at x 50 for number 1.
            // For 24 it lands at x 355, one pixel beside the bar position of 356.
            window.app.application->LeftButtonDown(50 + 13 * (number - 1) + 6, 200);
            const ReportTable report = ConjunctionReport(window.History(), period, number);
            const std::string what =
                std::string(history.name) + ", period " + std::to_string(period) + ", number " + std::to_string(number);
            const RecordingCanvas canvas = window.Paint();
            // The tested number's row holds its own drawings and not a joint count, so it must
            // stay out of the smallest and largest count that set the scale.
            ExpectBarsFollowCounts(canvas, report, number, what);
            // "Drawn: n Times" in the header.
            char drawn[8];
            // The header pads the count to three places, so 31 is looked for as " 31". Rows stand
            // in number order from 1, which makes the index number - 1.
            std::snprintf(drawn, sizeof drawn, "%3d", static_cast<int>(Figure(report.rows[number - 1][1])));
            bool found = false;
            for (const auto& call : canvas.CallsOf(CanvasCall::Kind::Text))
                found = found || (call.x1 == 558 && call.text == drawn);
            EXPECT_TRUE(found) << what << ": no \"" << drawn << "\" drawn";
            ExpectEveryFormatParsesBack(report, what);
        }
    }
}

TEST(AnalysisReports, OverdueRatingsAreTheBarHeights)
{
    for (const auto& history : kHistories) {
        OpenWindow window(history.make());
        window.Press(ButtonId::OverdueChart);
        const ReportTable report = OverdueReport(window.History());
        const auto heights = BarHeights(window.Paint());
        ASSERT_EQ(heights.size(), 44U) << history.name;
        for (const auto& row : report.rows) {
            const int number = static_cast<int>(Figure(row[0]));
            // Here the scale is fixed and not recovered from the tallest bar: a rating of 1 is 33
            // pixels, so 2 must stand at exactly 66. A rating of 0 agrees with the stub, which
            // BarHeights gives as 0.
            EXPECT_EQ(heights.at(number), std::lround(Figure(row[2]) * 33)) << history.name << ", number " << number;
        }
        ExpectEveryFormatParsesBack(report, history.name);
    }
}

TEST(AnalysisReports, SkippingRunsAreTheTableCells)
{
    for (const auto& history : kHistories) {
        for (const auto& [period, number] : {std::pair{1, 1}, std::pair{4, 30}, std::pair{6, 44}}) {
            OpenWindow window(history.make());
            window.Press(ButtonId::SkippingHabit);
            window.Choose(NumberCommand(number));
            window.Choose(PeriodCommand(period));
            const ReportTable report = SkippingReport(window.History(), number, period);
            const std::string what =
                std::string(history.name) + ", period " + std::to_string(period) + ", number " + std::to_string(number);
            const RecordingCanvas canvas = window.Paint();
            ASSERT_EQ(report.rows.size(), 100U);
            for (int bin = 0; bin < 100; ++bin) {
                // The table has ten cells to a row, 40 pixels apart across and 30 down. Bin 37 is
                // in column 7 of row 3, at x 427 and y 160.
                const auto texts = canvas.TextsAt(147 + 40 * (bin % 10), 70 + 30 * (bin / 10));
                const int runs = static_cast<int>(Figure(report.rows[static_cast<std::size_t>(bin)][1]));
                EXPECT_EQ(Figure(report.rows[static_cast<std::size_t>(bin)][0]), bin) << what;
                // The window leaves a cell blank when there are no runs of that length, so no text
                // counts as 0. Where several texts were drawn on one spot, the last one is taken.
                EXPECT_EQ(texts.empty() ? 0 : std::stoi(texts.back().text), runs) << what << ", bin " << bin;
            }
            ExpectEveryFormatParsesBack(report, what);
        }
    }
}

TEST(AnalysisReports, FrequencyChartCountsAreTheBarsUpToTheDate)
{
    for (const auto& history : kHistories) {
        for (int stepsBack : {0, 9, 100}) {
            OpenWindow window(history.make());
            window.Press(ButtonId::FrequencyChart);
            for (int step = 0; step < stepsBack; ++step)
                window.Press(ButtonId::OneDrawBack);
            // Read before the sub-view opens, while the state still holds the draw picked with the
            // step buttons. The report then counts from the first draw up to and including this
            // one.
            const int draw = window.app.State().SelectedDraw;
            window.Press(ButtonId::OpenSubView);
            const ReportTable report = FrequencyChartReport(window.History(), draw);
            const std::string what = std::string(history.name) + ", draw " + std::to_string(draw);
            ExpectBarsFollowCounts(window.Paint(), report, 0, what);
            ExpectEveryFormatParsesBack(report, what);
        }
    }
}

TEST(AnalysisReports, TrendSeriesIsTheDrawnLine)
{
    for (const auto& history : kHistories) {
        for (const auto& [stepsAhead, number] : {std::pair{0, 1}, std::pair{3, 9}, std::pair{12, 44}}) {
            OpenWindow window(history.make());
            window.Press(ButtonId::ArchivesAndTrend);
            for (int step = 0; step < stepsAhead; ++step)
                window.Press(ButtonId::EightDrawsAhead);
            // The draw the graph will start from, taken after the last step ahead and before the
            // graph is opened.
            const int first = window.app.State().SelectedDraw;
            window.Press(ButtonId::OpenSubView);
            window.Choose(NumberCommand(number));
            const ReportTable report = TrendReport(window.History(), first, number);
            const std::string what = std::string(history.name) + ", from draw " + std::to_string(first) + ", number "
                                     + std::to_string(number);
            const auto segments = window.Paint().StepsOf(Colour::Red, 4);
            // One row for each draw from the first to the newest, 600 at most: from draw 10 of 700
            // there are 690 left, cut to 600, while from draw 50 of 217 all 167 stay.
            ASSERT_EQ(report.rows.size(), std::min<std::size_t>(600, window.History().TotalDraws() - first)) << what;
            // Segments and rows are paired by index below, so their numbers have to agree first.
            ASSERT_EQ(segments.size(), report.rows.size()) << what;
            for (std::size_t row = 0; row < report.rows.size(); ++row) {
                const double trend = Figure(report.rows[row][2]);
                const bool drawn = Figure(report.rows[row][1]) == 1;
                // The drawn column is checked against the archive itself, so a trend shifted by
                // one draw would show here even if line and report agreed with each other.
                EXPECT_EQ(drawn, Contains(window.History().ArchiveDraw(first + static_cast<int>(row)), number)) << what;
                // A trend of 0 lies at y 220 and a higher one further up. 12.5 gives 207.5, cut to
                // 207; 230 would give -10 and is held at 5; -200 would give 420 and is held at
                // 391.
                EXPECT_EQ(segments[row].y2, std::clamp(static_cast<int>(220 - trend), 5, 391))
                    << what << ", row " << row;
            }
            ExpectEveryFormatParsesBack(report, what);
        }
    }
}

TEST(AnalysisReports, FairDrawWeighsTheCountsOfTheWindowsPeriods)
{
    for (const auto& history : kHistories) {
        for (int period = 1; period <= 6; ++period) {
            OpenWindow window(history.make());
            // The frequency analyzer's period, and for "since March 8, 1995" the
            // frequency chart at the newest draw.
            ReportTable counts;
            int draws = 0;
            if (period <= 5) {
                window.Press(ButtonId::FrequencyAnalyses);
                window.Press(PeriodButton(period));
                const auto title = window.Paint().TextsAt(450, 5);
                ASSERT_EQ(title.size(), 1U);
                // The number of draws comes from the window's title, after the " - ", so that it
                // does not rest on the report under test. std::stoi stops at the first character
                // after the digits.
                draws = std::stoi(title.front().text.substr(title.front().text.find(" - ") + 3));
                counts = FrequencyReport(window.History(), period);
            } else {
                draws = window.History().TotalDraws();
                // Draws are counted from 0, so the newest is one less than the total, and a chart
                // up to it covers the whole history.
                counts = FrequencyChartReport(window.History(), draws - 1);
            }
            double chiSquare = 0;
            // Every draw brings 6 of 44 numbers, so in a fair game each is expected 6/44 times per
            // draw: over 217 draws about 29.59 times.
            const double expected = 6.0 * draws / 44;
            for (const auto& row : counts.rows)
                chiSquare += std::pow(Figure(row[1]) - expected, 2) / expected;
            const ReportTable report = FairDrawReport(window.History(), period);
            const std::string what = std::string(history.name) + ", period " + std::to_string(period);
            ASSERT_EQ(report.rows.size(), 1U);
            EXPECT_EQ(Figure(report.rows[0][1]), draws) << what;
            EXPECT_NEAR(Figure(report.rows[0][2]), expected, 1e-9) << what;
            EXPECT_NEAR(Figure(report.rows[0][3]), chiSquare, 1e-9) << what;
            // The 44 counts must add up to six per draw, so once 43 are known the last is fixed;
            // that leaves 43 degrees of freedom.
            EXPECT_EQ(Figure(report.rows[0][4]), 43) << what;
            // Only the presence of a verdict is checked, not its wording.
            EXPECT_FALSE(std::get<std::string>(report.rows[0][6]).empty()) << what;
            ExpectEveryFormatParsesBack(report, what);
        }
    }
}

} // namespace

namespace {

// The expected scope of one report. The builders are lambdas without captures, which is what lets
// them convert to a plain function pointer.
struct ScopeCase {
    const char* name;
    ReportTable (*build)(const DrawHistory& history);
    // 0 where the report takes no period; such a report still has a span of draws.
    int period;
    // Empty for a report that is not about a single number.
    std::optional<int> number;
    // Both ends are included and counted from 0: 205 to 216 are twelve draws.
    int firstDraw;
    int lastDraw;
};

// The built-in history holds draws 0..216; the windows' periods end at the newest.
const ScopeCase kScopeCases[] = {
    {"FrequencyOfTwoYears", [](const DrawHistory& h) { return FrequencyReport(h, 1); }, 1, std::nullopt, 9, 216},
    {"FrequencyOfSixWeeks", [](const DrawHistory& h) { return FrequencyReport(h, 5); }, 5, std::nullopt, 205, 216},
    {"RegressionOverTwoYears", [](const DrawHistory& h) { return RegressionReport(h, 17); }, 0, 17, 9, 216},
    {"ConjunctionOfThreeMonths", [](const DrawHistory& h) { return ConjunctionReport(h, 4, 24); }, 4, 24, 191, 216},
    {"OverdueOverTwoYears", [](const DrawHistory& h) { return OverdueReport(h); }, 0, std::nullopt, 9, 216},
    {"SkippingSinceTheFirstDraw", [](const DrawHistory& h) { return SkippingReport(h, 5, 6); }, 6, 5, 0, 216},
    {"FrequencyChartUpToADraw", [](const DrawHistory& h) { return FrequencyChartReport(h, 100); }, 0, std::nullopt, 0,
     100},
    {"TrendFromADraw", [](const DrawHistory& h) { return TrendReport(h, 50, 9); }, 0, 9, 50, 216},
    {"FairDrawOfOneYear", [](const DrawHistory& h) { return FairDrawReport(h, 2); }, 2, std::nullopt, 113, 216},
    {"NumbersSinceTheFirstDraw", [](const DrawHistory& h) { return NumbersReport(h, 6); }, 6, std::nullopt, 0, 216},
    {"NumbersOfSixWeeks", [](const DrawHistory& h) { return NumbersReport(h, 5); }, 5, std::nullopt, 205, 216},
};

class ReportScopeTest : public testing::TestWithParam<ScopeCase> {};

TEST_P(ReportScopeTest, SaysWhatTheFiguresCover)
{
    const ScopeCase& row = GetParam();
    // The history is a temporary that is gone after this statement, so a report must not keep
    // references into it.
    ReportTable report = row.build(DrawHistory::BuiltIn());
    EXPECT_EQ(report.scope.period, row.period);
    EXPECT_EQ(report.scope.number, row.number);
    EXPECT_EQ(report.scope.firstDraw, row.firstDraw);
    EXPECT_EQ(report.scope.lastDraw, row.lastDraw);
    // Set by hand, so that the round trip through the formats has a kind to carry along with the
    // draws, period and number.
    report.scope.kind = "named";
    ExpectEveryFormatParsesBack(report, row.name);
}

INSTANTIATE_TEST_SUITE_P(AnalysisReports, ReportScopeTest, testing::ValuesIn(kScopeCases),
                         [](const testing::TestParamInfo<ScopeCase>& info) { return std::string(info.param.name); });

TEST(AnalysisReports, NumbersDrawnAndExpectedBothAddUpToSixPerDraw)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    for (int period = 1; period <= 6; ++period) {
        const ReportTable report = NumbersReport(history, period);
        ASSERT_EQ(report.rows.size(), 44U);
        double drawn = 0;
        double expected = 0;
        double share = 0;
        for (const auto& row : report.rows) {
            drawn += Figure(row[1]);
            share += Figure(row[2]);
            expected += Figure(row[3]);
        }
        const int draws = report.scope.Draws();
        // Counts are whole numbers that a double holds exactly, so no tolerance is needed: 217
        // draws must give 1302.
        EXPECT_EQ(drawn, 6 * draws) << "period " << period;
        // Each of the 44 cells can be off by up to 0.005 from rounding to two places, so the sum
        // may miss by 0.22.
        EXPECT_NEAR(expected, 6 * draws, 44 * 0.005) << "period " << period;
        // The share is the percentage of draws that held the number. With six numbers in every
        // draw, the shares add up to 600 and not to 100.
        EXPECT_NEAR(share, 600, 44 * 0.005) << "period " << period;
    }
}

TEST(AnalysisReports, NumbersOfAFixtureAreTheHandWorkedFigures)
{
    // 208 draws of 1..6, with 44 for 6 in draws 196, 199 and 207; six weeks are draws 196..207.
    std::vector<DrawNumbers> draws(208, DrawNumbers{1, 2, 3, 4, 5, 6});
    for (const int draw : {196, 199, 207})
        draws[static_cast<std::size_t>(draw)] = DrawNumbers{1, 2, 3, 4, 5, 44};
    const ReportTable report = NumbersReport(DrawHistory::FromArchive(std::move(draws)), 5);
    ASSERT_EQ(report.scope.firstDraw, 196);
    // Rows run from number 1, so index 43 is number 44.
    const auto& row = report.rows[43];
    EXPECT_EQ(Figure(row[0]), 44);
    EXPECT_EQ(Figure(row[1]), 3);
    EXPECT_EQ(Written(row[2]), "25.00");                    // 3 of 12 draws
    EXPECT_EQ(Written(row[3]), "1.64");                     // 12 * 6 / 44
    EXPECT_EQ(std::get<std::string>(row[4]), "1997-03-01"); // draw 207
    // Number 44 came up in the newest draw, so no draws have passed since.
    EXPECT_EQ(Figure(row[5]), 0);
    EXPECT_EQ(Figure(row[6]), 7);        // 200..206
    // The 2 stands for draws 197 and 198, between the drawings in 196 and 199. The average is over
    // finished gaps only, so the current one of 0 does not pull it down.
    EXPECT_EQ(Written(row[7]), "4.50");  // (2 + 7) / 2
    const auto& never = report.rows[41]; // 42
    // A number that was not drawn has no last date and no longest gap. These cells hold no value
    // rather than 0, since 0 would read as a gap of no draws.
    EXPECT_TRUE(std::holds_alternative<NoValue>(never[4]));
    EXPECT_TRUE(std::holds_alternative<NoValue>(never[6]));
}

TEST(AnalysisReports, ATrendCutAt600DrawsCoversOnlyTheGraphedDraws)
{
    // The history goes on to draw 699, but 600 draws from draw 10 end at 10 + 600 - 1 = 609, and
    // the scope must name that draw.
    const ReportTable report = TrendReport(LongHistory(), 10, 9);
    EXPECT_EQ(report.scope.firstDraw, 10);
    EXPECT_EQ(report.scope.lastDraw, 609);
    EXPECT_EQ(report.rows.size(), 600U);
}

} // namespace

namespace {

TEST(ReportSort, OrdersTheFirstColumnUpAndAnyOtherDownWithoutValuesLast)
{
    // The rows start in the order 3, 1, 2, 4, which is none of the expected results. Numbers 1 and
    // 4 tie at 7 drawings, and each of the other two columns has one cell without a value.
    const ReportTable unsorted{{"number", "drawn", "last"},
                               {{std::int64_t{3}, std::int64_t{5}, std::string("1996-01-03")},
                                {std::int64_t{1}, std::int64_t{7}, NoValue{}},
                                {std::int64_t{2}, NoValue{}, std::string("1997-01-04")},
                                {std::int64_t{4}, std::int64_t{7}, std::string("1995-03-08")}},
                               {}};
    struct SortCase {
        std::size_t column;
        std::vector<int> numbers;
    };
    // By drawings, 1 comes before 4 in the tie and 2, without a value, goes last. The dates are
    // written year first, so ordering them as text orders them in time.
    const SortCase cases[] = {{0, {1, 2, 3, 4}}, {1, {1, 4, 3, 2}}, {2, {2, 3, 4, 1}}};
    for (const SortCase& row : cases) {
        // The sort works in place, so each case starts from a new copy; otherwise the order left
        // by one case could decide the ties of the next.
        ReportTable table = unsorted;
        SortReportRows(table, row.column);
        std::vector<int> numbers;
        for (const auto& cells : table.rows)
            numbers.push_back(static_cast<int>(Figure(cells[0])));
        EXPECT_EQ(numbers, row.numbers) << "by column " << table.columns[row.column];
    }
}

} // namespace

namespace {

// A ticket's matches and the numbers report count the same drawings: summed over the
// draws, the numbers a draw matched are the drawings of the ticket's numbers.
TEST(AnalysisReports, TicketMatchesAddUpToTheNumbersDrawings)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    const DrawNumbers tickets[] = {{6, 8, 17, 19, 34, 41}, {1, 2, 3, 4, 5, 6}, {7, 24, 32, 39, 43, 44}};
    for (int period = 1; period <= 6; ++period) {
        const ReportTable numbers = NumbersReport(history, period);
        for (const DrawNumbers& ticket : tickets) {
            const TicketCheck check = CheckTicket(history, ticket, numbers.scope.firstDraw, numbers.scope.lastDraw);
            int matched = 0;
            int draws = 0;
            for (int count = 0; count <= 6; ++count) {
                // A draw that matched three numbers adds 3 here and 1 to the draws below. Each
                // draw falls into just one of the seven classes, so the classes add up to the
                // draws of the period.
                matched += count * check.drawsMatching[static_cast<std::size_t>(count)];
                draws += check.drawsMatching[static_cast<std::size_t>(count)];
            }
            int drawings = 0;
            for (const int number : ticket)
                drawings += static_cast<int>(Figure(numbers.rows[static_cast<std::size_t>(number - 1)][1]));
            EXPECT_EQ(matched, drawings) << "period " << period << ", ticket " << int(ticket[0]);
            EXPECT_EQ(draws, numbers.scope.Draws()) << "period " << period;
        }
    }
}

TEST(AnalysisReports, TicketCountsStandBesideWhatAFairDrawGives)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    const DrawNumbers first = {6, 8, 17, 19, 34, 41}; // the first draw's numbers
    const ReportTable counts = TicketCountsReport(history, first, 6);
    // The rows are for three, four, five and six matched, so index 3 is a full match and index 0
    // is three matched.
    ASSERT_EQ(counts.rows.size(), 4U);
    EXPECT_EQ(counts.scope.Draws(), 217);
    EXPECT_EQ(Figure(counts.rows[3][0]), 6);
    EXPECT_EQ(Figure(counts.rows[3][1]), 1);
    // There are 20 ways to pick three of the ticket's six numbers, 8436 to pick the other three
    // from the 38 not on it, and 7059052 possible draws.
    EXPECT_EQ(Written(counts.rows[0][2]), "5.187"); // 217 * 20 * 8436 / 7059052
    const ReportTable matches = TicketMatchesReport(history, first, 6);
    ASSERT_FALSE(matches.rows.empty());
    // This draw is both the oldest and the fullest match, so its place at the top does not tell by
    // which of the two the list is ordered.
    EXPECT_EQ(std::get<std::string>(matches.rows[0][0]), "1995-03-08");
    EXPECT_EQ(std::get<std::string>(matches.rows[0][2]), "6 8 17 19 34 41");
    double fair = 0;
    // Zero to six matched are all the outcomes a draw can have, so their chances must add up to 1,
    // which gives back the 217 draws.
    for (int matched = 0; matched <= 6; ++matched)
        fair += FairMatchChance(matched) * 217;
    EXPECT_NEAR(fair, 217, 1e-9);
}

// The check's one table holds each ticket's counts as its own report gives them, and
// beside each count of four or more the dates of the draws its matches list.
TEST(AnalysisReports, TicketCheckHoldsEveryTicketsCountsAndTheDatesOfItsListedDraws)
{
    const DrawHistory history = DrawHistory::BuiltIn();
    // The first draw, and a ticket of the first draw's numbers but two.
    const std::vector<DrawNumbers> tickets = {{6, 8, 17, 19, 34, 41}, {1, 2, 6, 8, 17, 19}, {5, 8, 16, 22, 33, 40}};
    const ReportTable check = TicketCheckReport(history, tickets, 6);
    EXPECT_EQ(check.scope.kind, "check");
    EXPECT_EQ(check.scope.Draws(), 217);
    ASSERT_EQ(check.rows.size(), 4 * tickets.size());
    bool someListed = false;
    for (std::size_t at = 0; at < tickets.size(); ++at) {
        const ReportTable counts = TicketCountsReport(history, tickets[at], 6);
        const ReportTable matches = TicketMatchesReport(history, tickets[at], 6);
        for (std::size_t row = 0; row < counts.rows.size(); ++row) {
            // The table holds four rows for each ticket, in the order the tickets were given: five
            // matched on the second ticket is row 4 * 1 + 2 = 6.
            const auto& cells = check.rows[4 * at + row];
            const std::int64_t matched = std::get<std::int64_t>(counts.rows[row][0]);
            EXPECT_EQ(std::get<std::string>(cells[0]), TicketText::Written(tickets[at]));
            EXPECT_EQ(std::get<std::int64_t>(cells[1]), matched);
            EXPECT_EQ(Figure(cells[2]), Figure(counts.rows[row][1]))
                << "ticket " << at << ", " << matched << " matched";
            EXPECT_EQ(Written(cells[3]), Written(counts.rows[row][2]));
            // Draws below this match are counted but not listed, so their cell has no value. At or
            // above it the cell is always text, and empty text means that no draw matched so many.
            if (matched < TicketCheck::kListedMatch) {
                EXPECT_TRUE(std::holds_alternative<NoValue>(cells[4])) << "the draws of three are not listed";
                continue;
            }
            std::string dates;
            // Rebuilds the cell from the matches report: the dates of the draws with this many
            // matched, in that report's order, with one space between them.
            for (const auto& listed : matches.rows)
                if (std::get<std::int64_t>(listed[1]) == matched)
                    dates += (dates.empty() ? "" : " ") + std::get<std::string>(listed[0]);
            someListed = someListed || !dates.empty();
            EXPECT_EQ(std::get<std::string>(cells[4]), dates) << "ticket " << at << ", " << matched << " matched";
        }
    }
    EXPECT_TRUE(someListed) << "the tickets list no draw, so the dates prove nothing";
}

} // namespace

namespace {

// 208 copies of one draw: its 15 pairs come up in every draw, the other 931 never.
DrawHistory SameDrawEveryTime()
{
    return DrawHistory::FromArchive(std::vector<DrawNumbers>(208, DrawNumbers{3, 9, 14, 22, 30, 41}));
}

TEST(StatisticReports, PairsListTheTopAndCountTheTiesAtTheCut)
{
    const DrawHistory history = SameDrawEveryTime();
    const ReportTable table = CombinationsReport(history, ReportScope::OfPeriod(history, 1), CombinationSize::Pairs, 2);
    // Two named pairs and one row for the remaining ties, at the top and again at the bottom. Of
    // the 15 pairs at 208, two are named and 13 counted; of the 931 at 0, two are named and 929
    // counted.
    ASSERT_EQ(table.rows.size(), 6U);
    const auto text = [&](std::size_t row, std::size_t column) { return ReportCellText(table.rows[row][column]); };
    EXPECT_EQ(text(0, 1), "3 9");
    EXPECT_EQ(text(1, 1), "3 14");
    EXPECT_EQ(text(2, 1), "and 13 more");
    EXPECT_EQ(text(2, 2), "208");
    EXPECT_EQ(text(3, 0), "least");
    EXPECT_EQ(text(5, 1), "and 929 more");
    EXPECT_EQ(text(5, 2), "0");
    ASSERT_EQ(table.findings.size(), 1U);
    EXPECT_LT(*table.findings[0].pValue, 1e-12);
    // rfind with position 0 finds the text only at the very start, so this checks the beginning
    // and leaves the rest of the sentence free. The 3.3 is 208 * 15 / 946.
    EXPECT_EQ(table.findings[0].meaning.rfind("The most frequent pair, 3 and 9 with 208 draws against 3.3 expected, "
                                              "of these 208 draws departs from what the largest of 946 fair counts",
                                              0),
              0U)
        << table.findings[0].meaning;
}

TEST(StatisticReports, EveryStatisticWeighsOnlyTheScopesDraws)
{
    const DrawHistory history = LongHistory();
    ReportScope span;
    // Starts well inside the history, so that a statistic reading all 700 draws would give itself
    // away, and so that draw 100 has one before it.
    span.firstDraw = 100;
    span.lastDraw = 102;
    const std::vector<ReportTable> tables = {BalanceReport(history, span), SumsReport(history, span),
                                             RunsReport(history, span),    GroupsReport(history, span),
                                             RepeatsReport(history, span), GapsReport(history, span)};
    for (const ReportTable& table : tables) {
        EXPECT_EQ(table.scope.Draws(), 3);
        ASSERT_FALSE(table.findings.empty());
        for (const ReportFinding& finding : table.findings) {
            // With so few draws a finding must leave the p-value out altogether and say why in its
            // text.
            EXPECT_FALSE(finding.pValue.has_value()) << finding.name;
            EXPECT_EQ(finding.meaning.rfind("These 3 draws are too few to weigh", 0), 0U) << finding.meaning;
        }
    }
    // The draws column adds up to the scope's draws; repeats weigh the first against the one before.
    const ReportTable repeats = RepeatsReport(history, span);
    std::int64_t weighed = 0;
    for (const auto& row : repeats.rows)
        weighed += std::get<std::int64_t>(row[1]);
    // Three comparisons and not two: 100 with 99, 101 with 100 and 102 with 101. Draw 99 is looked
    // at although it lies outside the scope.
    EXPECT_EQ(weighed, 3);
}

} // namespace
