/*
 * Each public function turns the result of one or more analysis calls into a ReportTable: column
 * names, rows of cells in the same order, the scope of draws covered and, for the statistical
 * reports, findings that pair a p-value with a sentence. The scope is settled first, because its
 * first and last draw then bound the archive stretch that is analysed. Reports that take a period
 * build the scope themselves; the later ones are handed it and cut their draws out with
 * ScopeDraws. Cells are positional, so a change to a header list must be matched in the rows below
 * it, and in TicketCheckReport, which reads another report's rows by index. Nothing is kept
 * between calls.
 */
#include "reports/AnalysisReports.h"

#include "analysis/BalanceCounts.h"
#include "analysis/CategoryFit.h"
#include "analysis/CombinationCounts.h"
#include "analysis/ConjunctionCounts.h"
#include "analysis/ConsecutiveRuns.h"
#include "analysis/CountsToDate.h"
#include "analysis/DecadeGroups.h"
#include "analysis/DrawRepeats.h"
#include "analysis/DrawSums.h"
#include "analysis/FairDraw.h"
#include "analysis/GapLengths.h"
#include "analysis/NumberRecords.h"
#include "analysis/OverdueRatings.h"
#include "analysis/PeriodCounts.h"
#include "analysis/PeriodRegression.h"
#include "analysis/PlayingRecord.h"
#include "analysis/SkipTable.h"
#include "analysis/TicketCheck.h"
#include "analysis/TrendSeries.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"
#include "history/Period.h"
#include "history/TicketText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace {

// The regression and the 'OVERDUE' chart read the newest two years.
constexpr int kTwoYears = FactsOf(Period::TwoYears).draws;

// Widening to 64 bits here gives whole-number cells one type. TicketCheckReport relies on it when
// it reads a count back with std::get<std::int64_t>, which throws if the cell holds another
// alternative.
ReportCell Whole(int value)
{
    return std::int64_t{value};
}

// The counts are indexed by the number itself, not from zero, so slot 0 is never read and the
// table must reach index kHighestNumber.
ReportTable CountsByNumber(const DrawCountTable& counts, const char* countColumn, ReportScope scope)
{
    ReportTable table{{"number", countColumn}, {}, std::move(scope)};
    for (int number = kLowestNumber; number <= kHighestNumber; ++number)
        table.rows.push_back({Whole(number), Whole(counts[static_cast<std::size_t>(number)])});
    return table;
}

// Rounds to the given places for use inside sentences, so 12.34 at one place reads "12.3".
// snprintf cuts off what does not fit in the 64 characters, terminator included.
std::string Figure(double value, int places)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, value);
    return text;
}

// "14 and 37", "1, 16 and 27".
std::string SpokenNumbers(const Combination& combination, std::size_t members)
{
    std::string text;
    for (std::size_t place = 0; place < members; ++place)
        text += (place == 0 ? "" : place + 1 == members ? " and " : ", ") + std::to_string(combination.numbers[place]);
    return text;
}

// The stretch of draws the scope covers, oldest first.
std::span<const DrawNumbers> ScopeDraws(const DrawHistory& history, const ReportScope& scope)
{
    // subspan does no clamping: the scope's first draw must not be negative, and the stretch must
    // end within the archive. A negative index would turn into a huge offset in the cast.
    return history.DrawArchive().subspan(static_cast<std::size_t>(scope.firstDraw),
                                         static_cast<std::size_t>(scope.Draws()));
}

// The same p-value goes into the finding and into its sentence, so the figure and the words cannot
// disagree.
ReportFinding FitFinding(std::string name, std::string_view subject, int draws, const CategoryFit& fit)
{
    return {std::move(name), fit.pValue, FitVerdict(subject, draws, fit.pValue)};
}

// Rows of draws by a count 0..6 (or 1..6), seen against expected.
void AddDrawnRows(ReportTable& table, const std::vector<ReportCell>& leading, const DrawnCounts& draws,
                  const DrawnExpectation& expected, int first)
{
    for (int count = first; count <= kDrawnNumbers; ++count) {
        // Each row starts from a fresh copy of the leading cells and gains three more, so the
        // caller's header needs exactly that many columns plus three. With no leading cells, as in
        // RepeatsReport, the count comes first.
        std::vector<ReportCell> row = leading;
        row.push_back(Whole(count));
        row.push_back(Whole(draws[static_cast<std::size_t>(count)]));
        row.push_back(FixedPoint{expected[static_cast<std::size_t>(count)], 2});
        table.rows.push_back(std::move(row));
    }
}

// Adds two tests of the same counts: one of their whole spread, one of the single largest. The
// number of draws comes from the table's scope, so the scope must already cover the stretch the
// records were made from.
void AddNumbersFindings(ReportTable& table, const NumberRecords& records)
{
    const int draws = table.scope.Draws();
    DrawCountTable counts{};
    int largest = kLowestNumber;
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        counts[static_cast<std::size_t>(number)] = records[static_cast<std::size_t>(number)].drawn;
        // The strict comparison keeps the lowest number on a tie: if 7 and 12 both lead with 20
        // draws, the sentence names 7.
        if (counts[static_cast<std::size_t>(number)] > counts[static_cast<std::size_t>(largest)])
            largest = number;
    }
    const FairDrawFit fit = FitFairDraw(counts, draws);
    // Below this expected count the p-values are withheld from both findings. The findings are
    // still added, without a value, so a reader finds the same two names for a short stretch as
    // for a long one.
    const bool enough = fit.expected >= kFewestExpected;
    table.findings.push_back(
        {"fair_draw", enough ? std::optional(fit.pValue) : std::nullopt,
         FitVerdict("the spread of the 44 numbers' counts", draws, enough ? std::optional(fit.pValue) : std::nullopt)});
    const int most = counts[static_cast<std::size_t>(largest)];
    // One number is in a fair draw with chance 6/44, about 0.136. The last argument is how many
    // numbers compete to be the largest: some number always leads, so its count has to be judged
    // as the best of 44 and not as one picked beforehand.
    const double tail = LargestCountTail(most, draws, 6.0 / kHighestNumber, kHighestNumber);
    table.findings.push_back(
        {"most_drawn", enough ? std::optional(tail) : std::nullopt,
         FitVerdict("the most drawn number, " + std::to_string(largest) + " with " + std::to_string(most)
                        + " draws against " + Figure(fit.expected, 1) + " expected,",
                    draws, enough ? std::optional(tail) : std::nullopt, "the largest of 44 fair counts gives")});
}

} // namespace

ReportTable FrequencyReport(const DrawHistory& history, int period)
{
    return CountsByNumber(PeriodCounts(history, period), "count", ReportScope::OfPeriod(history, period));
}

ReportTable RegressionReport(const DrawHistory& history, int number)
{
    // The series is made once and read again for each period, so the rows differ only in how much
    // of it the line is fitted to.
    const HitSeries hits = HitSeriesOf(history, number);
    ReportTable table{{"period", "draws", "hits", "reg_factor", "correlation", "determination_percent",
                       "frequency_percent", "expected_percent", "line_start", "line_end"},
                      {},
                      ReportScope::OfNewest(history, kTwoYears)};
    table.scope.number = number;
    for (int period = kFirstPeriod; period <= kLastRecentPeriod; ++period) {
        // The correlation may have no value, and then both it and the determination are left
        // without one rather than shown as 0. The determination is the squared correlation in
        // percent, so the sign is lost: -0.2 gives 4.000.
        const PeriodRegression regression = RegressionOf(hits, period);
        const auto correlation = CorrelationOf(regression);
        // The mean of the hits times the number of draws gives the hit count back. It has to be
        // rounded, not truncated: in doubles 0.29 * 100 falls just below 29, and a plain cast
        // would report 28.
        const double hitCount = regression.meanY * regression.count;
        table.rows.push_back({
            std::string(ReportScope::PeriodWordsOf(period)),
            Whole(regression.count),
            Whole(static_cast<int>(std::lround(hitCount))),
            FixedPoint{1000 * RisePerDraw(regression), 2},
            correlation ? ReportCell(FixedPoint{*correlation, 4}) : ReportCell(NoValue{}),
            correlation ? ReportCell(FixedPoint{100 * *correlation * *correlation, 3}) : ReportCell(NoValue{}),
            FixedPoint{100 * regression.meanY, 2},
            FixedPoint{100 * 6.0 / kHighestNumber, 2},
            FixedPoint{regression.startValue, 4},
            FixedPoint{regression.endValue, 4},
        });
    }
    return table;
}

ReportTable ConjunctionReport(const DrawHistory& history, int period, int tested)
{
    ConjunctionCounts conjunction = ConjunctionCountsOf(history, period, tested);
    // The tested number's own slot is overwritten before the table is built, so its row tells how
    // many draws hold it, the total against which the other rows can be read.
    conjunction.together[static_cast<std::size_t>(tested)] = conjunction.drawn;
    ReportScope scope = ReportScope::OfPeriod(history, period);
    scope.number = tested;
    return CountsByNumber(conjunction.together, "together", std::move(scope));
}

ReportTable OverdueReport(const DrawHistory& history)
{
    const OverdueScoreTable scores = OverdueScores(history);
    const OverdueRatings ratings = RateScores(scores, kOverdueChartHeight);
    ReportTable table{{"number", "score", "rating"}, {}, ReportScope::OfNewest(history, kTwoYears)};
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const auto index = static_cast<std::size_t>(number);
        // The heights are ratings scaled to the chart, so dividing by the pitch of one rating step
        // brings them back to the rating scale. The cast to double keeps the fraction that the two
        // decimals show.
        table.rows.push_back({Whole(number), FixedPoint{scores[index], 4},
                              FixedPoint{static_cast<double>(ratings.heights[index]) / kOverdueRatingPitch, 2}});
    }
    return table;
}

ReportTable SkippingReport(const DrawHistory& history, int number, int period)
{
    const SkipTable skips = CountSkips(history, number, period);
    ReportTable table{{"skipped_draws", "runs"}, {}, ReportScope::OfPeriod(history, period)};
    table.scope.number = number;
    // Lengths with no runs get a row too, so the table has kSkipBins rows whatever the number and
    // period.
    for (int length = 0; length < kSkipBins; ++length)
        table.rows.push_back({Whole(length), Whole(skips[static_cast<std::size_t>(length)])});
    return table;
}

ReportTable FrequencyChartReport(const DrawHistory& history, int lastDraw)
{
    ReportScope scope;
    // Only the end is set; the start stays at ReportScope's default, which has to mean the first
    // draw for the scope to agree with the counts.
    scope.lastDraw = lastDraw;
    return CountsByNumber(CountsToDate(history, lastDraw), "count", scope);
}

ReportTable TrendReport(const DrawHistory& history, int firstDraw, int number)
{
    const TrendSeries series = TrendOf(history, firstDraw, number, 0);
    ReportTable table{{"date", "drawn", "trend"}, {}, {}};
    table.scope.number = number;
    // Both ends come from the series and not from the argument, because the series decides how far
    // the graph runs. The loop and the scope then cover the same draws.
    table.scope.firstDraw = series.firstDraw;
    table.scope.lastDraw = series.lastDraw;
    int hits = 0;
    int misses = 0;
    for (int draw = series.firstDraw; draw <= series.lastDraw; ++draw) {
        const bool drawn = Contains(history.ArchiveDraw(draw), number);
        // The draw is counted before the trend is worked out, so a row shows the trend after its
        // own draw. Working from the two totals keeps rounding errors from piling up along the
        // rows. A drawing followed by two misses gives 6.33, 5.33 and 4.33.
        ++(drawn ? hits : misses);
        const double trend = -(hits * TrendSeries::kHitStep + misses * TrendSeries::kMissStep);
        table.rows.push_back({HistoryFile::DateField(draw), Whole(drawn ? 1 : 0), FixedPoint{trend, 2}});
    }
    return table;
}

ReportTable FairDrawReport(const DrawHistory& history, int period)
{
    const bool everyDraw = PeriodNumbered(period).IsWholeHistory();
    const int draws = everyDraw ? history.TotalDraws() : PeriodDraws(period);
    // The whole history is counted by CountsToDate, which takes the index of the last draw, hence
    // the minus one; the other periods use PeriodCounts. The counts and the number of draws must
    // come from the same choice, or the expected count would not match.
    const DrawCountTable counts =
        everyDraw ? CountsToDate(history, history.TotalDraws() - 1) : PeriodCounts(history, period);
    const FairDrawFit fit = FitFairDraw(counts, draws);
    return {
        {"period", "draws", "expected", "chi_square", "degrees_of_freedom", "p_value", "meaning"},
        {{std::string(ReportScope::PeriodWordsOf(period)), Whole(fit.draws), FixedPoint{fit.expected, 3},
          FixedPoint{fit.chiSquare, 3}, Whole(fit.degreesOfFreedom), FixedPoint{fit.pValue, 4}, FairDrawMeaning(fit)}},
        ReportScope::OfPeriod(history, period)};
}

ReportTable NumbersReport(const DrawHistory& history, int period)
{
    ReportTable table{
        {"number", "drawn", "share_percent", "expected", "last_drawn", "draws_since", "longest_gap", "mean_gap"},
        {},
        ReportScope::OfPeriod(history, period)};
    const int draws = table.scope.Draws();
    const NumberRecords records = NumberRecordsOf(history, table.scope.firstDraw, table.scope.lastDraw);
    // A missing value becomes an empty cell and not 0, since 0 is itself a possible count of
    // draws.
    const auto wholeOrNone = [](std::optional<int> value) { return value ? Whole(*value) : ReportCell(NoValue{}); };
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const NumberRecord& record = records[static_cast<std::size_t>(number)];
        // The share and the expected count both use the scope's draws, which must be above zero
        // for the division. Over 104 draws, a number drawn 15 times has a share of 14.42 percent,
        // against 104 * 6 / 44 = 14.18 drawings expected.
        table.rows.push_back({
            Whole(number),
            Whole(record.drawn),
            FixedPoint{100.0 * record.drawn / draws, 2},
            FixedPoint{draws * 6.0 / kHighestNumber, 2},
            record.lastDrawn ? ReportCell(HistoryFile::DateField(*record.lastDrawn)) : ReportCell(NoValue{}),
            wholeOrNone(record.drawsSince),
            wholeOrNone(record.longestGap),
            record.meanGap ? ReportCell(FixedPoint{*record.meanGap, 2}) : ReportCell(NoValue{}),
        });
    }
    AddNumbersFindings(table, records);
    return table;
}

ReportTable TicketCountsReport(const DrawHistory& history, const DrawNumbers& ticket, int period)
{
    constexpr int kFewestCounted = 3;
    ReportTable table{{"matched", "draws", "fair_draw"}, {}, ReportScope::OfPeriod(history, period)};
    const TicketCheck check = CheckTicket(history, ticket, table.scope.firstDraw, table.scope.lastDraw);
    // The chance of a match count is scaled to the number of draws. Three matches have 20 * 8,436
    // of the 7,059,052 possible draws, so 104 draws give about 2.486.
    for (int matched = kFewestCounted; matched <= 6; ++matched)
        table.rows.push_back({Whole(matched), Whole(check.drawsMatching[static_cast<std::size_t>(matched)]),
                              FixedPoint{FairMatchChance(matched) * table.scope.Draws(), 3}});
    return table;
}

ReportTable TicketCheckReport(const DrawHistory& history, std::span<const DrawNumbers> tickets, int period)
{
    ReportTable table{{"ticket", "matched", "draws", "fair_draw", "dates"}, {}, ReportScope::OfPeriod(history, period)};
    table.scope.kind = "check";
    for (const DrawNumbers& ticket : tickets) {
        // The count rows are taken over cell by cell from the single-ticket report, so both
        // reports show the same figures. The check is run once more below because those rows carry
        // no dates.
        const ReportTable counts = TicketCountsReport(history, ticket, period);
        const TicketCheck check = CheckTicket(history, ticket, table.scope.firstDraw, table.scope.lastDraw);
        for (const auto& count : counts.rows) {
            const std::int64_t matched = std::get<std::int64_t>(count[0]);
            ReportCell dates = NoValue{};
            // Two kinds of absence are kept apart: a match count too low to be listed has no
            // value, while a listed one that no draw reached has an empty text.
            if (matched >= TicketCheck::kListedMatch) {
                std::string listed;
                for (const TicketMatch& match : check.listed)
                    if (static_cast<std::int64_t>(match.numbers.size()) == matched)
                        listed += (listed.empty() ? "" : " ") + HistoryFile::DateField(match.draw);
                dates = listed;
            }
            table.rows.push_back({TicketText::Written(ticket), count[0], count[1], count[2], dates});
        }
    }
    return table;
}

ReportTable TicketMatchesReport(const DrawHistory& history, const DrawNumbers& ticket, int period)
{
    ReportTable table{{"date", "matched", "numbers"}, {}, ReportScope::OfPeriod(history, period)};
    // The loop runs over a data member of the temporary check, which keeps the whole temporary
    // alive until the loop ends. Reaching the list through a function that returns a reference
    // would not do so before C++23.
    for (const TicketMatch& match : CheckTicket(history, ticket, table.scope.firstDraw, table.scope.lastDraw).listed) {
        std::string numbers;
        for (const int number : match.numbers)
            numbers += (numbers.empty() ? "" : " ") + std::to_string(number);
        table.rows.push_back(
            {HistoryFile::DateField(match.draw), Whole(static_cast<int>(match.numbers.size())), numbers});
    }
    return table;
}

ReportTable BalanceReport(const DrawHistory& history, const ReportScope& scope)
{
    ReportTable table{{"split", "numbers", "draws", "expected"}, {}, scope};
    const auto draws = ScopeDraws(history, scope);
    const BalanceCounts odd = CountBalance(draws, BalanceSide::Odd);
    const BalanceCounts low = CountBalance(draws, BalanceSide::Low);
    // The two splits share one table and are told apart by the first cell, whose words are also
    // the names of their findings.
    AddDrawnRows(table, {std::string("odd")}, odd.draws, odd.expected, 0);
    AddDrawnRows(table, {std::string("low")}, low.draws, low.expected, 0);
    table.findings.push_back(FitFinding("odd", "the odd/even split", scope.Draws(), odd.fit));
    table.findings.push_back(FitFinding("low", "the low/high split", scope.Draws(), low.fit));
    return table;
}

ReportTable SumsReport(const DrawHistory& history, const ReportScope& scope)
{
    ReportTable table{{"lowest", "highest", "draws", "expected"}, {}, scope};
    const DrawSums sums = SumDraws(ScopeDraws(history, scope), kDefaultSumBinWidth);
    for (const SumBin& bin : sums.bins)
        table.rows.push_back({Whole(bin.lowest), Whole(bin.highest), Whole(bin.draws), FixedPoint{bin.expected, 2}});
    ReportFinding finding = FitFinding("sums", "the spread of the sums", scope.Draws(), sums.fit);
    // The sentence is added to the verdict, hence the leading space. For six of 44 numbers the
    // fair mean is 6 * 45 / 2 = 135 and the variance 6 * 45 * 38 / 12 = 855, so the spread, its
    // square root, is about 29.2.
    finding.meaning += " Their mean is " + Figure(sums.mean, 1) + " and their spread " + Figure(sums.spread, 1)
                       + "; a fair draw's are " + Figure(kFairSumMean, 1) + " and "
                       + Figure(std::sqrt(kFairSumVariance), 1) + ".";
    table.findings.push_back(std::move(finding));
    return table;
}

ReportTable RunsReport(const DrawHistory& history, const ReportScope& scope)
{
    ReportTable table{{"longest_run", "draws", "expected"}, {}, scope};
    const ConsecutiveRuns runs = CountRuns(ScopeDraws(history, scope));
    // The rows start at 1 because a draw with no neighbouring numbers still has a longest run of
    // one.
    for (int longest = 1; longest <= kDrawnNumbers; ++longest)
        table.rows.push_back({Whole(longest), Whole(runs.draws[static_cast<std::size_t>(longest)]),
                              FixedPoint{runs.expected[static_cast<std::size_t>(longest)], 2}});
    ReportFinding finding = FitFinding("runs", "the spread of the longest runs", scope.Draws(), runs.fit);
    // Draws with two consecutive numbers or more are all those whose longest run is not 1. In a
    // fair draw about 46.2 percent have none, so of 104 draws some 55.9 are expected to hold a
    // pair.
    finding.meaning += " " + std::to_string(scope.Draws() - runs.draws[1]) + " hold two consecutive numbers or more; "
                       + Figure(scope.Draws() - runs.expected[1], 1) + " are expected.";
    table.findings.push_back(std::move(finding));
    return table;
}

ReportTable GroupsReport(const DrawHistory& history, const ReportScope& scope)
{
    ReportTable table{{"decade", "numbers", "draws", "expected"}, {}, scope};
    const DecadeGroups groups = CountDecades(ScopeDraws(history, scope));
    for (const DecadeCounts& decade : groups.decades) {
        const std::string name = std::to_string(decade.decade.lowest) + "-" + std::to_string(decade.decade.highest);
        AddDrawnRows(table, {name}, decade.draws, decade.expected, 0);
    }
    // There is one finding for all decades, not one each: the most uneven of five is likelier to
    // look unusual by chance alone, so its p-value is corrected for the five tests.
    table.findings.push_back({"decades", groups.smallestCorrected,
                              FitVerdict("the split into decades, its most uneven one weighed for the five tested,",
                                         scope.Draws(), groups.smallestCorrected)});
    return table;
}

ReportTable RepeatsReport(const DrawHistory& history, const ReportScope& scope)
{
    ReportTable table{{"shared", "draws", "expected"}, {}, scope};
    // The stretch's first draw is weighed against the draw before it where there is one.
    ReportScope weighed = scope;
    // Comparing n draws with their predecessors takes n + 1 draws: a scope of draws 100 to 203 is
    // read from 99. At the start of the archive there is no earlier draw, and the index stays at
    // 0. The table keeps the scope it was given.
    weighed.firstDraw = std::max(0, scope.firstDraw - 1);
    const DrawRepeats repeats = CountRepeats(ScopeDraws(history, weighed));
    AddDrawnRows(table, {}, repeats.draws, repeats.expected, 0);
    table.findings.push_back(
        FitFinding("repeats", "the share of numbers repeated from the draw before", scope.Draws(), repeats.fit));
    return table;
}

ReportTable CombinationsReport(const DrawHistory& history, const ReportScope& scope, CombinationSize size, int top)
{
    ReportTable table{{"list", "numbers", "count", "expected"}, {}, scope};
    const CombinationCounts counts = CountCombinations(ScopeDraws(history, scope), size);
    const std::vector<Combination> ranked = RankedCombinations(counts);
    // The enumerator's value is used as the number of members, so it must equal how many numbers a
    // combination has; places beyond it are not read.
    const auto members = static_cast<std::size_t>(size);
    const auto numbersOf = [members](const Combination& combination) {
        std::string text;
        for (std::size_t place = 0; place < members; ++place)
            text += (place > 0 ? " " : "") + std::to_string(combination.numbers[place]);
        return text;
    };
    // A negative top is raised to 0 before the cast, which would otherwise turn it into a huge
    // number and list everything. A top beyond the list is cut to its length.
    const auto cut = std::min(ranked.size(), static_cast<std::size_t>(std::max(0, top)));
    const auto addRow = [&](const char* list, const Combination& combination) {
        table.rows.push_back(
            {std::string(list), numbersOf(combination), Whole(combination.count), FixedPoint{counts.expected, 3}});
    };
    // Those beyond the cut with the count at the cut, told as one row.
    const auto addTies = [&](const char* list, auto begin, auto end, int count) {
        // Suppose the counts run 5, 4, 4, 4, 4, 3 and on, and three are listed: the last one shown
        // has 4, and two more beyond the cut share it, so the row reads "and 2 more".
        const auto more = std::count_if(begin, end, [count](const Combination& c) { return c.count == count; });
        if (more > 0)
            table.rows.push_back({std::string(list), "and " + std::to_string(more) + " more", Whole(count),
                                  FixedPoint{counts.expected, 3}});
    };
    for (std::size_t rank = 0; rank < cut; ++rank)
        addRow("most", ranked[rank]);
    // With nothing listed there is no count at the cut, and the index cut - 1 would wrap round.
    // The stretch searched leaves out the rows listed at either end.
    if (cut > 0)
        addTies("most", ranked.begin() + static_cast<std::ptrdiff_t>(cut),
                ranked.end() - static_cast<std::ptrdiff_t>(cut), ranked[cut - 1].count);
    // The ranking runs from most to least frequent, so the least are read from its back. The last
    // one listed is at size - cut, whose count is the one used for the ties.
    for (std::size_t rank = 0; rank < cut; ++rank)
        addRow("least", ranked[ranked.size() - 1 - rank]);
    if (cut > 0)
        addTies("least", ranked.begin() + static_cast<std::ptrdiff_t>(cut),
                ranked.end() - static_cast<std::ptrdiff_t>(cut), ranked[ranked.size() - cut].count);
    const bool pairs = size == CombinationSize::Pairs;
    const std::string kind = pairs ? "pair" : "triple";
    // These are the numbers of possible pairs and triples, 44 * 43 / 2 and 44 * 43 * 42 / 6. They
    // are written out, so they hold only for 44 numbers.
    const std::string fairWords = "the largest of " + std::string(pairs ? "946" : "13,244") + " fair counts gives";
    const std::optional<double> tail = counts.draws > 0 ? std::optional(counts.largestTail) : std::nullopt;
    // The leading combination is named only when there is one, since front() needs a list that is
    // not empty. The text ends in a comma because the verdict continues the sentence.
    const std::string subject = ranked.empty()
                                    ? "the most frequent " + kind
                                    : "the most frequent " + kind + ", " + SpokenNumbers(ranked.front(), members)
                                          + " with " + std::to_string(ranked.front().count) + " draws against "
                                          + Figure(counts.expected, 1) + " expected,";
    table.findings.push_back({"most_frequent", tail, FitVerdict(subject, scope.Draws(), tail, fairWords)});
    return table;
}

ReportTable GapsReport(const DrawHistory& history, const ReportScope& scope)
{
    ReportTable table{{"sat_out", "runs", "expected"}, {}, scope};
    const GapLengths gaps = CountGaps(ScopeDraws(history, scope));
    // Every length up to the longest seen, and on while a fair draw expects one run or more.
    std::size_t shown = 0;
    // Holds one past the last length that qualifies, so lengths before it without runs keep their
    // rows. If the longest gap seen is 40 and none was 35, the row for 35 shows 0.
    for (std::size_t length = 0; length < gaps.runs.size(); ++length) {
        if (gaps.runs[length] > 0 || gaps.expected[length] >= 1)
            shown = length + 1;
    }
    for (std::size_t length = 0; length < shown; ++length)
        table.rows.push_back(
            {Whole(static_cast<int>(length)), Whole(gaps.runs[length]), FixedPoint{gaps.expected[length], 2}});
    ReportFinding finding = FitFinding("gaps", "the spread of the gaps between drawings", scope.Draws(), gaps.fit);
    finding.meaning += " " + std::to_string(gaps.totalRuns) + " gaps sat out " + Figure(gaps.meanLength, 2)
                       + " draws on average; a fair draw gives " + Figure(gaps.fairMeanLength, 2) + ".";
    table.findings.push_back(std::move(finding));
    return table;
}

ReportTable StrategiesReport(const DrawHistory& history, const ReportScope& scope, std::uint64_t seed)
{
    constexpr int kFewestCounted = 3;
    ReportTable table{{"strategy", "matched", "draws", "expected", "spread"}, {}, scope};
    table.scope.seed = seed;
    // The rules get the whole archive and not just the scope's stretch, because they look back at
    // draws before the one played, which may lie before the scope.
    const PlayingRecord record = PlayRules(history.DrawArchive(), scope.firstDraw, scope.lastDraw, seed);
    // If no draw could be played, the report has no rows, only a finding that says why. Draw
    // indexes start at 0, so the index kPlayingLookBack is the first draw with that many before
    // it, and the next ordinal in words. Its date is asked for only when the history reaches that
    // far.
    if (record.played == 0) {
        table.findings.push_back(
            {"play", std::nullopt,
             "No draw of these " + std::to_string(scope.Draws()) + " has the " + std::to_string(kPlayingLookBack)
                 + " draws before it that the rules look back over; play starts at the "
                 + std::to_string(kPlayingLookBack + 1) + "th draw, "
                 + (history.TotalDraws() > kPlayingLookBack ? HistoryFile::DateField(kPlayingLookBack)
                                                            : std::string("which the history does not hold yet"))
                 + "."});
        return table;
    }
    // The table's scope is narrowed to start at the first draw played, so it describes the draws
    // that the rows count. The caller's scope is left as it was.
    table.scope.firstDraw = record.firstPlayed;
    table.findings.push_back({"play", std::nullopt,
                              "Play starts at draw " + std::to_string(record.firstPlayed + 1) + ", "
                                  + HistoryFile::DateField(record.firstPlayed) + ", the first with "
                                  + std::to_string(kPlayingLookBack)
                                  + " draws before it to look back over: " + std::to_string(record.played)
                                  + (record.played == 1 ? " draw" : " draws") + " played."});
    // The rules and their records are matched by position, so both must keep the same order and
    // length.
    for (std::size_t rule = 0; rule < kPlayingRules.size(); ++rule) {
        const RuleRecord& played = record.rules[rule];
        for (int matched = kFewestCounted; matched <= kDrawnNumbers; ++matched)
            table.rows.push_back({std::string(kPlayingRules[rule].name), Whole(matched),
                                  Whole(played.draws[static_cast<std::size_t>(matched)]),
                                  FixedPoint{record.expected[static_cast<std::size_t>(matched)], 3},
                                  FixedPoint{FairMatchSpread(record.played, matched), 3}});
        // The verdict is given the number of draws played, not the scope's, since draws without
        // enough history before them add nothing to the matches.
        table.findings.push_back({std::string(kPlayingRules[rule].name), played.fit.pValue,
                                  FitVerdict("the matches of " + std::string(kPlayingRules[rule].words), record.played,
                                             played.fit.pValue, "any ticket gets in a fair draw")});
    }
    return table;
}
