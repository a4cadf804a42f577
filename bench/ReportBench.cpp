// Reports and a picture over a history of 9,000 draws, beside reading the history file
// of the same 9,000 draws, which is the floor: every figure a report holds comes from a
// walk over at most the whole archive, and a picture is one paint and one PNG write.

#include "app/HeadlessWindowSystem.h"
#include "history/DrawHistory.h"
#include "history/HistoryFile.h"
#include "render/PngFile.h"
#include "render/WindowPicture.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"
#include "views/WindowRegistry.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/CommandNumbers.h"
#include "windowing/RandomSource.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>
#include <random>

namespace {

constexpr int kDraws = 9000;

// Six distinct numbers a draw, from a seeded shuffle.
DrawHistory NineThousandDraws()
{
    std::mt19937 engine(9000);
    std::array<std::uint8_t, kHighestNumber> pool{};
    std::iota(pool.begin(), pool.end(), std::uint8_t{1});
    std::vector<DrawNumbers> draws(kDraws);
    for (auto& draw : draws) {
        std::shuffle(pool.begin(), pool.end(), engine);
        std::copy_n(pool.begin(), draw.size(), draw.begin());
        std::sort(draw.begin(), draw.end());
    }
    return DrawHistory::FromArchive(std::move(draws));
}

void ReadHistoryFile(benchmark::State& state)
{
    const std::string text = HistoryFile::Text(NineThousandDraws());
    for (auto _ : state) {
        const HistoryFileReading reading = HistoryFile::Read(text);
        benchmark::DoNotOptimize(reading.draws.data());
    }
}
BENCHMARK(ReadHistoryFile)->Unit(benchmark::kMicrosecond);

// The reports that read the whole archive, each written as CSV.
void WriteReport(benchmark::State& state, ReportTable (*build)(const DrawHistory&))
{
    const DrawHistory history = NineThousandDraws();
    for (auto _ : state) {
        const std::string text = WriteReport(build(history), ReportFormat::Csv);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK_CAPTURE(WriteReport, FrequencyChartAtTheNewestDraw, [](const DrawHistory& history) {
    return FrequencyChartReport(history, history.TotalDraws() - 1);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteReport, SkippingSinceTheFirstDraw, [](const DrawHistory& history) {
    return SkippingReport(history, 7, 6);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteReport, FairDrawSinceTheFirstDraw, [](const DrawHistory& history) {
    return FairDrawReport(history, 6);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteReport, TrendFromTheFirstDraw, [](const DrawHistory& history) {
    return TrendReport(history, 0, 7);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteReport, NumbersSinceTheFirstDraw, [](const DrawHistory& history) {
    return NumbersReport(history, 6);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(WriteReport, TicketCheckSinceTheFirstDraw, [](const DrawHistory& history) {
    return TicketCountsReport(history, DrawNumbers{3, 12, 17, 25, 31, 40}, 6);
})->Unit(benchmark::kMicrosecond);

// The frequency chart at the newest of 9,000 draws, painted and written as PNG.
void WritePicture(benchmark::State& state)
{
    HeadlessWindowSystem windows;
    ClockRandomSource random(7);
    AnalyzerApplication application(windows, random, NineThousandDraws());
    application.Start(DescriptorOf(ViewCode::MainOnly));
    application.PressButton(ButtonId::FrequencyChart);
    application.PressButton(ButtonId::OpenSubView);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chart.png"));
    for (auto _ : state) {
        if (SavePng(TopWindowPicture(application, 1), path).outcome != PngOutcome::Written)
            state.SkipWithError("the picture was not written");
    }
}
BENCHMARK(WritePicture)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
