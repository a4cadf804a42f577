// Importing a results file of 9,000 draws into the built-in history, beside reading
// the history file of the same 9,000 draws, which is the floor: both turn text into
// draws, the import also splits CSV fields, reads dates and merges.

#include "history/DrawHistory.h"
#include "history/HistoryFile.h"
#include "history/ResultsExport.h"
#include "history/ResultsImport.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kDraws = 9000;

DrawHistory LargeHistory()
{
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    std::vector<DrawNumbers> draws(builtIn.DrawArchive().begin(), builtIn.DrawArchive().end());
    for (int index = static_cast<int>(draws.size()); index < kDraws; ++index) {
        const auto first = static_cast<std::uint8_t>(index % 38 + 1);
        draws.push_back({first, static_cast<std::uint8_t>(first + 1), 40, 41, 42, 44});
    }
    return DrawHistory::FromArchive(std::move(draws));
}

void ReadHistoryFile(benchmark::State& state)
{
    const std::string text = HistoryFile::Text(LargeHistory());
    for (auto _ : state) {
        const HistoryFileReading reading = HistoryFile::Read(text);
        benchmark::DoNotOptimize(reading.draws.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadHistoryFile)->Unit(benchmark::kMillisecond);

void ImportResults(benchmark::State& state)
{
    const std::string text = ResultsExport::Text(LargeHistory());
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    for (auto _ : state) {
        const ImportPlan plan = ResultsImport::Plan(text, builtIn.DrawArchive(), {});
        if (plan.added != kDraws - builtIn.TotalDraws())
            state.SkipWithError("the import did not add every draw");
        benchmark::DoNotOptimize(plan.merged.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ImportResults)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
