#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark of windows: a QApplication on the offscreen platform unless
// another is named, then the benchmarks.
inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
