#include "reports/AnalysisReports.h"

#include "analysis/ConjunctionCounts.h"
#include "analysis/CountsToDate.h"
#include "analysis/FairDraw.h"
#include "analysis/NumberRecords.h"
#include "analysis/OverdueRatings.h"
#include "analysis/PeriodCounts.h"
#include "analysis/PeriodRegression.h"
#include "analysis/SkipTable.h"
#include "analysis/TicketCheck.h"
#include "analysis/TrendSeries.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"
#include "history/Period.h"
#include "history/TicketText.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

namespace {

// The regression and the 'OVERDUE' chart read the newest two years.
constexpr int kTwoYears = FactsOf(Period::TwoYears).draws;

ReportCell Whole(int value)
{
    return std::int64_t{value};
}

ReportTable CountsByNumber(const DrawCountTable& counts, const char* countColumn, ReportScope scope)
{
    ReportTable table{{"number", countColumn}, {}, std::move(scope)};
    for (int number = kLowestNumber; number <= kHighestNumber; ++number)
        table.rows.push_back({Whole(number), Whole(counts[static_cast<std::size_t>(number)])});
    return table;
}

} // namespace

ReportTable FrequencyReport(const DrawHistory& history, int period)
{
    return CountsByNumber(PeriodCounts(history, period), "count", ReportScope::OfPeriod(history, period));
}

ReportTable RegressionReport(const DrawHistory& history, int number)
{
    const HitSeries hits = HitSeriesOf(history, number);
    ReportTable table{{"period", "draws", "hits", "reg_factor", "correlation", "determination_percent",
                       "frequency_percent", "expected_percent", "line_start", "line_end"},
                      {},
                      ReportScope::OfNewest(history, kTwoYears)};
    table.scope.number = number;
    for (int period = kFirstPeriod; period <= kLastRecentPeriod; ++period) {
        const PeriodRegression regression = RegressionOf(hits, period);
        const auto correlation = CorrelationOf(regression);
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
    for (int length = 0; length < kSkipBins; ++length)
        table.rows.push_back({Whole(length), Whole(skips[static_cast<std::size_t>(length)])});
    return table;
}

ReportTable FrequencyChartReport(const DrawHistory& history, int lastDraw)
{
    ReportScope scope;
    scope.lastDraw = lastDraw;
    return CountsByNumber(CountsToDate(history, lastDraw), "count", scope);
}

ReportTable TrendReport(const DrawHistory& history, int firstDraw, int number)
{
    const TrendSeries series = TrendOf(history, firstDraw, number, 0);
    ReportTable table{{"date", "drawn", "trend"}, {}, {}};
    table.scope.number = number;
    table.scope.firstDraw = series.firstDraw;
    table.scope.lastDraw = series.lastDraw;
    int hits = 0;
    int misses = 0;
    for (int draw = series.firstDraw; draw <= series.lastDraw; ++draw) {
        const bool drawn = Contains(history.ArchiveDraw(draw), number);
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
    const auto wholeOrNone = [](std::optional<int> value) { return value ? Whole(*value) : ReportCell(NoValue{}); };
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        const NumberRecord& record = records[static_cast<std::size_t>(number)];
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
    return table;
}

ReportTable TicketCountsReport(const DrawHistory& history, const DrawNumbers& ticket, int period)
{
    constexpr int kFewestCounted = 3;
    ReportTable table{{"matched", "draws", "fair_draw"}, {}, ReportScope::OfPeriod(history, period)};
    const TicketCheck check = CheckTicket(history, ticket, table.scope.firstDraw, table.scope.lastDraw);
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
        const ReportTable counts = TicketCountsReport(history, ticket, period);
        const TicketCheck check = CheckTicket(history, ticket, table.scope.firstDraw, table.scope.lastDraw);
        for (const auto& count : counts.rows) {
            const std::int64_t matched = std::get<std::int64_t>(count[0]);
            ReportCell dates = NoValue{};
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
    for (const TicketMatch& match : CheckTicket(history, ticket, table.scope.firstDraw, table.scope.lastDraw).listed) {
        std::string numbers;
        for (const int number : match.numbers)
            numbers += (numbers.empty() ? "" : " ") + std::to_string(number);
        table.rows.push_back(
            {HistoryFile::DateField(match.draw), Whole(static_cast<int>(match.numbers.size())), numbers});
    }
    return table;
}
