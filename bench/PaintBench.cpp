// The full paint of each window into the real backing image, beside a plain fill of
// that image, which is the floor every paint stands on.

#include "shell/CommandNumbers.h"
#include "shell/RandomSource.h"
#include "shell/ViewWindow.h"
#include "shell/qt/AnalyzerFrame.h"
#include "shell/qt/ProgramResources.h"
#include "shell/qt/QtCanvas.h"

#include <QApplication>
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

// Opens the window a main-window button leads to (0: the main window itself) and
// repaints it whole, as uncovering it would.
void PaintWindow(benchmark::State& state)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    const int button = static_cast<int>(state.range(0));
    if (button != 0)
        frame.Application().PressButton(button);
    QImage image(kCanvasWidth, kCanvasHeight, QImage::Format_RGB32);
    const QFont font = ProgramFont();
    for (auto _ : state) {
        image.fill(QtCanvas::ToQColor(Colour::LightGrey));
        QtCanvas canvas(image, font);
        frame.Application().Paint(canvas);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(PaintWindow)->Arg(0)->Arg(1000)->Arg(1001)->Arg(1002)->Arg(1003)->Arg(1004)->Arg(1005)->Arg(1006)
    ->Arg(1007)->Arg(1008)->Arg(1009);

// A panel redraw sent while its view is open: the patterns marks (1005, CM_DRAW_PATTERNS)
// or the skipping habit table (1008, CM_DRAW_SKIP_TABLE), drawn into the backing image.
void PanelRedraw(benchmark::State& state)
{
    ClockRandomSource random(1);
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    const int button = static_cast<int>(state.range(0));
    frame.Application().PressButton(button);
    const int command = button == 1005 ? CM_DRAW_PATTERNS : CM_DRAW_SKIP_TABLE;
    for (auto _ : state) {
        frame.Application().SendCommand(command);
        benchmark::DoNotOptimize(frame.BackingImage().constBits());
    }
}
BENCHMARK(PanelRedraw)->Arg(1005)->Arg(1008);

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
