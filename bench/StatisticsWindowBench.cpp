// The statistics window over 9,000 fair draws: its first opening, which figures the
// first analysis and paints its chart, and then figuring and painting each analysis.

#include "bench/FairHistory.h"
#include "bench/OffscreenBenchmarkMain.h"
#include "frame/AnalyzerFrame.h"
#include "frame/StatisticsChart.h"
#include "frame/StatisticsWindow.h"
#include "windowing/RandomSource.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QListWidget>

namespace {

constexpr int kDraws = 9000;

// Renders the chart widget into an image of its own size, so no window has to be on the screen.
// The returned image is a temporary: callers may use its bits only within the same expression.
QImage PaintChart(StatisticsWindow& window)
{
    QImage image(window.Chart().size(), QImage::Format_ARGB32_Premultiplied);
    window.Chart().render(&image);
    return image;
}

void StatisticsFirstPaint(benchmark::State& state)
{
    ClockRandomSource random{1};
    AnalyzerFrame frame(random, FairHistory(kDraws));
    for (auto _ : state) {
        // A new window each time makes every iteration a first opening. Its deletion below is
        // inside the loop too, so it is part of the time.
        auto* window = new StatisticsWindow(frame);
        window->resize(960, 540);
        benchmark::DoNotOptimize(PaintChart(*window).constBits());
        delete window;
    }
}
BENCHMARK(StatisticsFirstPaint)->Unit(benchmark::kMillisecond);

void StatisticsEachAnalysis(benchmark::State& state)
{
    ClockRandomSource random{1};
    AnalyzerFrame frame(random, FairHistory(kDraws));
    StatisticsWindow& window = StatisticsWindow::Open(frame);
    const int analyses = window.Analyses().count();
    for (auto _ : state) {
        for (int row = 0; row < analyses; ++row) {
            // Setting a row that is already current signals no change in Qt, so the walk moves
            // through all rows in turn instead of repainting one.
            window.Analyses().setCurrentRow(row);
            benchmark::DoNotOptimize(PaintChart(window).constBits());
        }
    }
    // Counts single analyses, not passes: 100 iterations over 9 analyses would be 900 items.
    state.SetItemsProcessed(state.iterations() * analyses);
}
BENCHMARK(StatisticsEachAnalysis)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
