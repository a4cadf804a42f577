// What a start leaves to be built when it is first used, on the largest history the
// analyzer holds, 9,359 draws: the browse window on its first Ctrl+D, and the first of
// each dialog, each in a frame of its own that has shown none before. A modal dialog is
// closed as soon as it runs, so its time is its building, showing and closing.

#include "bench/LargeHistory.h"
#include "bench/OffscreenBenchmarkMain.h"
#include "frame/AnalyzerFrame.h"
#include "frame/BrowseDrawsWindow.h"
#include "frame/ContextMenu.h"
#include "frame/DrawFiles.h"
#include "frame/HelpDialogs.h"
#include "frame/PictureShortcuts.h"
#include "frame/ResultsDrop.h"
#include "windowing/RandomSource.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace {

// Closes the modal dialog that runs next, once its event loop has started.
void CloseNextModal()
{
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
}

// A fresh frame for each run, shown as a start shows it, outside the time measured.
void FirstUse(benchmark::State& state, const std::function<void(AnalyzerFrame&)>& use)
{
    ClockRandomSource random{1};
    const DrawHistory history = LargeHistory(DrawHistory::kMaxTotalDraws);
    for (auto _ : state) {
        state.PauseTiming();
        auto frame = std::make_unique<AnalyzerFrame>(random, history);
        frame->show();
        QApplication::processEvents();
        state.ResumeTiming();
        use(*frame);
        QApplication::processEvents();
        state.PauseTiming();
        frame.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void FirstBrowse(benchmark::State& state)
{
    FirstUse(state, [](AnalyzerFrame& frame) { frame.ContextMenus().Action("Browse draws…")->trigger(); });
}
BENCHMARK(FirstBrowse)->Unit(benchmark::kMillisecond);

void FirstCheckNumbers(benchmark::State& state)
{
    FirstUse(state, [](AnalyzerFrame& frame) { frame.ContextMenus().Action("Check numbers…")->trigger(); });
}
BENCHMARK(FirstCheckNumbers)->Unit(benchmark::kMillisecond);

void FirstAboutBox(benchmark::State& state)
{
    FirstUse(state, [](AnalyzerFrame& frame) {
        CloseNextModal();
        ShowHelpDialog(&frame, CommandId::About);
    });
}
BENCHMARK(FirstAboutBox)->Unit(benchmark::kMillisecond);

void FirstHelpDialog(benchmark::State& state)
{
    FirstUse(state, [](AnalyzerFrame& frame) {
        CloseNextModal();
        ShowHelpDialog(&frame, CommandId::HelpFrequencyAnalyzer);
    });
}
BENCHMARK(FirstHelpDialog)->Unit(benchmark::kMillisecond);

void FirstMessageBox(benchmark::State& state)
{
    FirstUse(state, [](AnalyzerFrame& frame) {
        CloseNextModal();
        frame.ShowMessage(MessageKind::Information, "Draw saved", "The draw is saved.");
    });
}
BENCHMARK(FirstMessageBox)->Unit(benchmark::kMillisecond);

void FirstImportFileDialog(benchmark::State& state)
{
    FirstUse(state, [](AnalyzerFrame& frame) {
        CloseNextModal();
        frame.Files().Import();
    });
}
BENCHMARK(FirstImportFileDialog)->Unit(benchmark::kMillisecond);

void FirstPrintDialog(benchmark::State& state)
{
    FirstUse(state, [](AnalyzerFrame& frame) {
        CloseNextModal();
        frame.Pictures().PrintPicture();
    });
}
BENCHMARK(FirstPrintDialog)->Unit(benchmark::kMillisecond);

void FirstImportDialog(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("date,n1,n2,n3,n4,n5,n6\n1995-03-08,1,2,3,4,5,6\n") < 0) {
        state.SkipWithError("the results file cannot be written");
        return;
    }
    file.close();
    FirstUse(state, [&path](AnalyzerFrame& frame) {
        CloseNextModal();
        frame.Drop().Import(QFile::encodeName(path).toStdString());
    });
}
BENCHMARK(FirstImportDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
