/*
 * Picks the report function for a window's kind, feeds it the parts of the setting that report
 * depends on and stamps the resulting table with the kind's name.
 */
#include "views/WindowReports.h"

#include "history/Period.h"
#include "reports/AnalysisReports.h"
#include "windowing/WindowDescriptor.h"

std::optional<ReportTable> WindowReports::Of(const WindowDescriptor& kind, const DrawHistory& history,
                                             const FigureSetting& setting)
{
    const int period = setting.period;
    const int number = setting.number;
    // Guards the frequency and conjunction cases, which give no table for a period above
    // kLastRecentPeriod. The skipping report gets the period without this test.
    const bool chartPeriod = period <= kLastRecentPeriod;
    // A window's report is named after the window, as the report command names it, so
    // a copy says what it is.
    const auto named = [&kind](ReportTable table) {
        table.scope.kind = kind.name;
        return std::optional(std::move(table));
    };
    switch (kind.code) {
    case ViewCode::FrequencyAnalyzer: return chartPeriod ? named(FrequencyReport(history, period)) : std::nullopt;
    case ViewCode::RegressionAnalyzer: return named(RegressionReport(history, number));
    case ViewCode::ConjunctionAnalyzer:
        return chartPeriod ? named(ConjunctionReport(history, period, number)) : std::nullopt;
    case ViewCode::OverdueChart: return named(OverdueReport(history));
    case ViewCode::SkippingHabit: return named(SkippingReport(history, number, period));
    case ViewCode::FrequencyChart: return named(FrequencyChartReport(history, setting.draw));
    case ViewCode::TrendGraph: return named(TrendReport(history, setting.draw, number));
    // A kind without its own case ends here with no table, so a newly added kind has none until it
    // gets a case.
    default: return std::nullopt;
    }
}
