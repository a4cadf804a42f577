#pragma once

#include <QString>

#include <optional>

// The analyzer with its windows, as it starts without a command: one copy at a
// time, on the user's history; with a results file, the windows open on its import.
class WindowProgram {
public:
    enum class FirstFrame { Stay, Quit };

    // Runs the event loop of the QApplication the caller made.
    static int Run(FirstFrame firstFrame, const std::optional<QString>& resultsFile);
};
