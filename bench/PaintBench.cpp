// The full paint of each window into the real backing image, beside a plain fill of
// that image, which is the floor every paint stands on.

#include "windowing/CommandNumbers.h"
#include "windowing/RandomSource.h"
#include "windowing/ViewWindow.h"
#include "qt/AnalyzerFrame.h"
#include "qt/HistoryFileStore.h"
#include "qt/PngFile.h"
#include "qt/ProgramResources.h"
#include "qt/QtCanvas.h"
#include "qt/TextCellCache.h"
#include "qt/WindowPicture.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void PlainFill(benchmark::State& state)
{
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(QtCanvas::ToQColor(Colour::LightGrey));
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PlainFill);

enum class TextCells : std::uint8_t { Warm, Empty };

// Paints the top window whole, on an erased image, as uncovering it would: warm, with
// every text cell already rendered, or as the first paint of the window, with none.
void RepaintWhole(benchmark::State& state, AnalyzerApplication& application, TextCells cells = TextCells::Warm)
{
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    const QFont font = ProgramFont();
    for (auto _ : state) {
        if (cells == TextCells::Empty) {
            state.PauseTiming();
            TextCellCache::Shared().Clear();
            state.ResumeTiming();
        }
        PaintTopWindow(application, font, image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Opens the window a main-window button leads to (0: the main window itself) and
// repaints it whole.
void OpenWindow(benchmark::State& state, TextCells cells)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    const int button = static_cast<int>(state.range(0));
    if (button != 0)
        frame.Application().PressButton(button);
    RepaintWhole(state, frame.Application(), cells);
}

// The sub-views of the date selectors: frequency chart (1004), data entry (1006)
// and trend graph (1007), each opened at the selector's start position.
void OpenSubView(benchmark::State& state, TextCells cells)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    frame.Application().PressButton(static_cast<int>(state.range(0)));
    frame.Application().PressButton(1020);
    RepaintWhole(state, frame.Application(), cells);
}

void PaintWindow(benchmark::State& state)
{
    OpenWindow(state, TextCells::Warm);
}
void FirstPaintWindow(benchmark::State& state)
{
    OpenWindow(state, TextCells::Empty);
}
void PaintSubView(benchmark::State& state)
{
    OpenSubView(state, TextCells::Warm);
}
void FirstPaintSubView(benchmark::State& state)
{
    OpenSubView(state, TextCells::Empty);
}
#define LOTTO_EVERY_WINDOW                                                                                        \
    Arg(0)->Arg(1000)->Arg(1001)->Arg(1002)->Arg(1003)->Arg(1004)->Arg(1005)->Arg(1006)->Arg(1007)->Arg(1008)   \
        ->Arg(1009)
BENCHMARK(PaintWindow)->LOTTO_EVERY_WINDOW;
BENCHMARK(FirstPaintWindow)->LOTTO_EVERY_WINDOW;
BENCHMARK(PaintSubView)->Arg(1004)->Arg(1006)->Arg(1007);
BENCHMARK(FirstPaintSubView)->Arg(1004)->Arg(1006)->Arg(1007);

// A history of the given size: the built-in draws over and over.
DrawHistory HistoryOfSize(int size)
{
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    std::vector<DrawNumbers> draws;
    draws.reserve(static_cast<std::size_t>(size));
    for (int index = 0; index < size; ++index)
        draws.push_back(builtIn.ArchiveDraw(index % builtIn.TotalDraws()));
    return DrawHistory::FromArchive(std::move(draws));
}

// How the views that read the whole history grow with it: the frequency chart at the
// newest draw (11), the trend graph from the first draw (12) and the skipping habit
// table over all draws (9), on 217 draws and on 9,000.
void PaintOnHistory(benchmark::State& state)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, HistoryOfSize(static_cast<int>(state.range(1))));
    AnalyzerApplication& application = frame.Application();
    switch (state.range(0)) {
    case 11:
        application.PressButton(1004);
        application.PressButton(1026);
        application.PressButton(1020);
        break;
    case 12:
        application.PressButton(1007);
        application.PressButton(1020);
        break;
    default:
        application.PressButton(1008);
        application.ChooseMenuItem(106);
        break;
    }
    RepaintWhole(state, application);
}
BENCHMARK(PaintOnHistory)->Args({11, 217})->Args({11, 9000})->Args({12, 217})->Args({12, 9000})
    ->Args({9, 217})->Args({9, 9000});

// One save of the whole history file: text, temporary file, flush, rename.
void SaveHistoryFile(benchmark::State& state)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.path());
    const DrawHistory history = DrawHistory::BuiltIn();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.Save(history));
}
BENCHMARK(SaveHistoryFile);

// The main window's picture at the scale factor given (1 or 2), written as a PNG file:
// by the program's own writer, and by Qt's image writer for comparison.
QImage MainWindowPicture(qreal ratio)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    return TopWindowPicture(frame.Application(), ratio);
}

void WritePicture(benchmark::State& state)
{
    const QImage picture = MainWindowPicture(static_cast<qreal>(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    for (auto _ : state)
        benchmark::DoNotOptimize(SavePng(picture, path));
}
BENCHMARK(WritePicture)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void WritePictureWithQt(benchmark::State& state)
{
    const QImage picture = MainWindowPicture(static_cast<qreal>(state.range(0)));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("picture.png"));
    for (auto _ : state)
        benchmark::DoNotOptimize(picture.save(path));
}
BENCHMARK(WritePictureWithQt)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A panel redraw by its handler while its view is open, drawn into the backing image:
// the patterns marks after a click on a row (1005), the skipping habit table after a
// number command (1008) or the date selector's calendar after a step back and ahead
// (1004).
void PanelRedraw(benchmark::State& state)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    AnalyzerApplication& application = frame.Application();
    const int button = static_cast<int>(state.range(0));
    application.PressButton(button);
    bool back = false;
    for (auto _ : state) {
        back = !back;
        if (button == 1005)
            application.LeftButtonDown(300, back ? 100 : 200);
        else if (button == 1008)
            application.ChooseMenuItem(back ? kCommandNumberFirst : kCommandNumberLast);
        else
            application.PressButton(back ? kButtonOneDrawBack : kButtonOneDrawAhead);
        benchmark::DoNotOptimize(frame.BackingImage().constBits());
    }
}
BENCHMARK(PanelRedraw)->Arg(1005)->Arg(1008)->Arg(1004);

// A period button pressed in the frequency (1000) or conjunction (1002) analyzer: the
// chart area repainted into the backing image, alternating the 6-week and 2-year periods.
void PeriodRepaint(benchmark::State& state)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    frame.Application().PressButton(static_cast<int>(state.range(0)));
    bool sixWeeks = false;
    for (auto _ : state) {
        sixWeeks = !sixWeeks;
        frame.Application().PressButton(sixWeeks ? kButtonPeriodTwoYears + 4 : kButtonPeriodTwoYears);
        benchmark::DoNotOptimize(frame.BackingImage().constBits());
    }
}
BENCHMARK(PeriodRepaint)->Arg(1000)->Arg(1002);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
