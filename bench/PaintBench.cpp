// The full paint of each window into the real backing image, beside a plain fill of
// that image, which is the floor every paint stands on, and beside the same paint by
// the reference painter, which the canvas's shortcuts must equal.

#include "bench/OffscreenBenchmarkMain.h"
#include "frame/AnalyzerFrame.h"
#include "render/GlyphComposer.h"
#include "render/PngFile.h"
#include "render/ProgramResources.h"
#include "render/QtCanvas.h"
#include "render/TextCellCache.h"
#include "render/WindowPicture.h"
#include "storage/HistoryFileStore.h"
#include "views/WindowRegistry.h"
#include "windowing/CommandNumbers.h"
#include "windowing/RandomSource.h"
#include "windowing/ViewWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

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

// Opens the window of the code the benchmark argument gives, a sub-view at its
// selector's start position.
void Open(AnalyzerApplication& application, std::int64_t argument)
{
    for (const ButtonId button : PressesToOpen(static_cast<ViewCode>(argument)))
        application.PressButton(button);
}

constexpr int Code(ViewCode code)
{
    return static_cast<int>(code);
}

enum class TextCells : std::uint8_t { Warm, Empty, NoGlyphs };

// Paints the top window whole, on an erased image, as uncovering it would: warm, with
// every text cell already rendered, or as the first paint of the window, with none
// (the glyphs they are composed from kept, as Qt's glyph cache is) or, as the first
// paint with text after the program's start, with no glyphs either. The reference
// painting takes none of the canvas's shortcuts: what they buy is the difference.
void RepaintWhole(benchmark::State& state, AnalyzerApplication& application, TextCells cells = TextCells::Warm,
                  QtCanvas::Painting painting = QtCanvas::Painting::Fast)
{
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    const QFont font = ProgramFont();
    for (auto _ : state) {
        if (cells != TextCells::Warm) {
            state.PauseTiming();
            TextCellCache::Shared().Clear();
            if (cells == TextCells::NoGlyphs)
                GlyphComposer::Shared().Clear();
            state.ResumeTiming();
        }
        PaintTopWindow(application, font, image, painting);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Opens the main window (0), one of the ten views (1..10) or a sub-view (11..13, at
// its selector's start position) and repaints it whole.
void OpenWindow(benchmark::State& state, TextCells cells, QtCanvas::Painting painting = QtCanvas::Painting::Fast)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    Open(frame.Application(), state.range(0));
    state.SetLabel(frame.Application().TopWindow().Caption());
    RepaintWhole(state, frame.Application(), cells, painting);
}

void PaintWindow(benchmark::State& state)
{
    OpenWindow(state, TextCells::Warm);
}
void FirstPaintWindow(benchmark::State& state)
{
    OpenWindow(state, TextCells::Empty);
}
void FirstPaintWithoutGlyphs(benchmark::State& state)
{
    OpenWindow(state, TextCells::NoGlyphs);
}
void ReferencePaintWindow(benchmark::State& state)
{
    OpenWindow(state, TextCells::Warm, QtCanvas::Painting::Reference);
}
BENCHMARK(PaintWindow)->DenseRange(Code(ViewCode::MainOnly), Code(ViewCode::DataEntry));
BENCHMARK(FirstPaintWindow)->DenseRange(Code(ViewCode::MainOnly), Code(ViewCode::DataEntry));
BENCHMARK(FirstPaintWithoutGlyphs)->DenseRange(Code(ViewCode::MainOnly), Code(ViewCode::DataEntry));
BENCHMARK(ReferencePaintWindow)->DenseRange(Code(ViewCode::MainOnly), Code(ViewCode::DataEntry));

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
    switch (static_cast<ViewCode>(state.range(0))) {
    case ViewCode::FrequencyChart:
        application.PressButton(ButtonId::FrequencyChart);
        application.PressButton(ButtonId::LastDraw);
        application.PressButton(ButtonId::OpenSubView);
        break;
    case ViewCode::TrendGraph: Open(application, state.range(0)); break;
    default:
        application.PressButton(ButtonId::SkippingHabit);
        application.ChooseMenuItem(CommandId::PeriodSinceFirstDraw);
        break;
    }
    RepaintWhole(state, application);
}
BENCHMARK(PaintOnHistory)
    ->ArgsProduct({{Code(ViewCode::FrequencyChart), Code(ViewCode::TrendGraph), Code(ViewCode::SkippingHabit)},
                   {217, 9000}});

// One save of the whole history file: text, temporary file, flush, rename.
void SaveHistoryFile(benchmark::State& state)
{
    QTemporaryDir folder;
    HistoryFileStore store(QFile::encodeName(folder.path()).toStdString());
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
// the patterns marks after a click on a row, the skipping habit table after a number
// command or the date selector's calendar after a step back and ahead.
void PanelRedraw(benchmark::State& state)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    AnalyzerApplication& application = frame.Application();
    const auto code = static_cast<ViewCode>(state.range(0));
    Open(application, state.range(0));
    bool back = false;
    for (auto _ : state) {
        back = !back;
        if (code == ViewCode::Patterns)
            application.LeftButtonDown(300, back ? 100 : 200);
        else if (code == ViewCode::SkippingHabit)
            application.ChooseMenuItem(back ? CommandId::NumberFirst : CommandId::NumberLast);
        else
            application.PressButton(back ? ButtonId::OneDrawBack : ButtonId::OneDrawAhead);
        benchmark::DoNotOptimize(frame.BackingImage().constBits());
    }
}
BENCHMARK(PanelRedraw)
    ->Arg(Code(ViewCode::Patterns))
    ->Arg(Code(ViewCode::SkippingHabit))
    ->Arg(Code(ViewCode::FrequencyChartSelector));

// A period button pressed in the frequency or conjunction analyzer: the
// chart area repainted into the backing image, alternating the 6-week and 2-year periods.
void PeriodRepaint(benchmark::State& state)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    Open(frame.Application(), state.range(0));
    bool sixWeeks = false;
    for (auto _ : state) {
        sixWeeks = !sixWeeks;
        frame.Application().PressButton(sixWeeks ? ButtonId::PeriodSixWeeks : ButtonId::PeriodTwoYears);
        benchmark::DoNotOptimize(frame.BackingImage().constBits());
    }
}
BENCHMARK(PeriodRepaint)->Arg(Code(ViewCode::FrequencyAnalyzer))->Arg(Code(ViewCode::ConjunctionAnalyzer));

} // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
