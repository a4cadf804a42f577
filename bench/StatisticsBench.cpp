// Every statistic beside a fair draw over a history of 9,000 seeded fair draws, each
// analysis alone and its report written as CSV: each is one walk over the draws, the
// triples 20 counts a draw, the playing record five tickets a draw.

#include "analysis/BalanceCounts.h"
#include "analysis/CombinationCounts.h"
#include "analysis/ConsecutiveRuns.h"
#include "analysis/DecadeGroups.h"
#include "analysis/DrawRepeats.h"
#include "analysis/DrawSums.h"
#include "analysis/GapLengths.h"
#include "analysis/PlayingRecord.h"
#include "bench/FairHistory.h"
#include "history/DrawHistory.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kDraws = 9000;

// The history is built once, on the first call, and shared by both kinds of benchmark below. They
// call this before their timed loops, so building it is not measured. The reference stays valid
// until the program ends, which the span held in Analyse relies on.
const DrawHistory& NineThousandDraws()
{
    static const DrawHistory history = FairHistory(kDraws);
    return history;
}

// Runs one analysis per iteration over a span taken before the loop, so the time covers the
// analysis and the destruction of its result, not the fetching of the draws.
template <class Analysis>
void Analyse(benchmark::State& state, Analysis analysis)
{
    const auto draws = NineThousandDraws().DrawArchive();
    for (auto _ : state) {
        auto result = analysis(draws);
        // Marks the result as used; without it the compiler could drop an analysis whose result
        // nobody reads.
        benchmark::DoNotOptimize(result);
    }
}

using Draws = std::span<const DrawNumbers>;
BENCHMARK_CAPTURE(Analyse, Balance, [](Draws draws) {
    return CountBalance(draws, BalanceSide::Odd);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analyse, Sums, [](Draws draws) {
    return SumDraws(draws, kDefaultSumBinWidth);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analyse, Runs, [](Draws draws) { return CountRuns(draws); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analyse, Groups, [](Draws draws) { return CountDecades(draws); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analyse, Repeats, [](Draws draws) { return CountRepeats(draws); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analyse, Pairs, [](Draws draws) {
    return CountCombinations(draws, CombinationSize::Pairs);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analyse, Triples, [](Draws draws) {
    return CountCombinations(draws, CombinationSize::Triples);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Analyse, Gaps, [](Draws draws) { return CountGaps(draws); })->Unit(benchmark::kMicrosecond);
// With 9,000 draws the two bounds are 0 and 8,999, the indexes of the first and last draw in the
// span.
BENCHMARK_CAPTURE(Analyse, Strategies, [](Draws draws) {
    return PlayRules(draws, 0, kDraws - 1, 1);
})->Unit(benchmark::kMicrosecond);

// The reports as the command writes them: the analysis, the listing, the CSV.
void WriteStatistic(benchmark::State& state, ReportTable (*build)(const DrawHistory&, const ReportScope&))
{
    // History and scope are made before the loop; the table and its CSV text are made anew in each
    // iteration, so both are in the measured time.
    const DrawHistory& history = NineThousandDraws();
    const ReportScope scope = ReportScope::OfPeriod(history, 6);
    for (auto _ : state) {
        const std::string text = WriteReport(build(history, scope), ReportFormat::Csv);
        benchmark::DoNotOptimize(text.data());
    }
}
// A report whose signature is already that of the build pointer is passed as it is. The
// combination reports take two more arguments, so lambdas without captures, which convert to the
// same pointer type, fix those.
BENCHMARK_CAPTURE(WriteStatistic, BalanceReport, BalanceReport)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteStatistic, GapsReport, GapsReport)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteStatistic, PairsReport, [](const DrawHistory& history, const ReportScope& scope) {
    return CombinationsReport(history, scope, CombinationSize::Pairs, 10);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteStatistic, TriplesReport, [](const DrawHistory& history, const ReportScope& scope) {
    return CombinationsReport(history, scope, CombinationSize::Triples, 10);
})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
