// The browse-draws window over the largest history the analyzer holds, 9,359 draws: filling
// its table (on opening, and after a save or an import while it is open) and filtering it
// by a number, beside exporting the same history as CSV text, which reads every draw once.

#include "bench/OffscreenBenchmarkMain.h"
#include "frame/AnalyzerFrame.h"
#include "frame/BrowseDrawsWindow.h"
#include "history/DrawHistory.h"
#include "history/ResultsExport.h"
#include "windowing/RandomSource.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdint>

namespace {

DrawHistory LargestHistory()
{
    std::vector<DrawNumbers> draws;
    for (int index = 0; index < DrawHistory::kMaxTotalDraws; ++index) {
        const auto first = static_cast<std::uint8_t>(index % 38 + 1);
        draws.push_back({first, static_cast<std::uint8_t>(first + 1), 40, 41, 42, 44});
    }
    return DrawHistory::FromArchive(std::move(draws));
}

void BrowseFill(benchmark::State& state)
{
    ClockRandomSource random{1};
    AnalyzerFrame frame(random, LargestHistory());
    for (auto _ : state)
        frame.Browser().Refresh();
    state.SetItemsProcessed(state.iterations() * DrawHistory::kMaxTotalDraws);
}
BENCHMARK(BrowseFill)->Unit(benchmark::kMillisecond);

void BrowseFilter(benchmark::State& state)
{
    ClockRandomSource random{1};
    AnalyzerFrame frame(random, LargestHistory());
    frame.Browser().Refresh();
    for (auto _ : state) {
        frame.Browser().SetNumberFilter(QStringLiteral("7"));
        frame.Browser().SetNumberFilter(QString());
    }
    state.SetItemsProcessed(state.iterations() * 2 * DrawHistory::kMaxTotalDraws);
}
BENCHMARK(BrowseFilter)->Unit(benchmark::kMillisecond);

void ExportText(benchmark::State& state)
{
    const DrawHistory history = LargestHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(ResultsExport::Text(history));
    state.SetItemsProcessed(state.iterations() * DrawHistory::kMaxTotalDraws);
}
BENCHMARK(ExportText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
