// Reading the history file's text into draws, as every start does, for the built-in
// history and for the largest history the analyzer takes.

#include "history/DrawHistory.h"
#include "history/HistoryFile.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A history of `total` draws whose numbers change from draw to draw.
std::string HistoryText(int total)
{
    std::vector<DrawNumbers> draws;
    draws.reserve(static_cast<std::size_t>(total));
    for (int index = 0; index < total; ++index) {
        DrawNumbers draw{};
        for (std::size_t place = 0; place < draw.size(); ++place)
            draw[place] = static_cast<std::uint8_t>(1 + place * 7 + (index * (place + 3)) % 7);
        draws.push_back(draw);
    }
    return HistoryFile::Text(DrawHistory::FromArchive(std::move(draws)));
}

void HistoryRead(benchmark::State& state)
{
    const std::string text = HistoryText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        HistoryFileReading reading = HistoryFile::Read(text);
        if (reading.outcome != ReadOutcome::Read)
            state.SkipWithError(reading.problem.c_str());
        benchmark::DoNotOptimize(reading.draws.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(HistoryRead)->Arg(217)->Arg(DrawHistory::kMaxTotalDraws)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
