#pragma once

#include <optional>
#include <string>

// The analyzer with its windows, as it starts without a command: one copy at a
// time, on the user's history; with a results file, the windows open on its import.
class WindowProgram {
public:
    enum class FirstFrame { Stay, Quit };

    // Runs the event loop of the QApplication the caller made; resultsFile is the
    // file's name as the system takes it, its bytes as given.
    static int Run(FirstFrame firstFrame, const std::optional<std::string>& resultsFile);
};
