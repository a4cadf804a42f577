#pragma once

// The analyzer with its windows, as it starts without a command: one copy at a
// time, on the user's history.
class WindowProgram {
public:
    enum class FirstFrame { Stay, Quit };

    // Runs the event loop of the QApplication the caller made.
    static int Run(FirstFrame firstFrame);
};
