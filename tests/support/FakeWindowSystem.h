#pragma once

#include "support/IdPrinting.h"
#include "support/RecordingCanvas.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/RandomSource.h"
#include "windowing/WindowSystem.h"

#include <memory>
#include <string>
#include <vector>

// A window system for core tests: it records what the application asked of it and
// paints the top window onto a recording canvas.
class FakeWindowSystem final : public WindowSystem {
public:
    void TopWindowChanged() override;
    void MenuStateChanged() override { ++menuChanges; }
    void InvalidateChartArea() override { ++invalidations; }
    void DrawNow(const std::function<void(Canvas&)>& draw) override;
    void ShowDialog(CommandId command) override { dialogs.push_back(command); }
    void ShowMessage(MessageKind, const std::string& title, const std::string& text) override
    {
        messages.push_back(title + ": " + text);
    }
    void Quit() override { ++quits; }

    AnalyzerApplication* application = nullptr;
    RecordingCanvas paint;  // the last whole paint of the top window
    RecordingCanvas direct; // everything drawn outside a paint since the last clear
    int topChanges = 0;
    int menuChanges = 0;
    int invalidations = 0;
    int quits = 0;
    std::vector<CommandId> dialogs;
    std::vector<std::string> messages;
};

// A started application on a fake window system with a fixed random sequence.
struct TestApplication {
    explicit TestApplication(DrawHistory history = DrawHistory::BuiltIn());

    SharedState& State() { return application->State(); }
    ViewCode ViewState() const { return application->ViewState(); }
    // Paints the top window afresh onto a new recording canvas.
    RecordingCanvas PaintTop() const;

    FakeWindowSystem windows;
    ClockRandomSource random{7};
    std::unique_ptr<AnalyzerApplication> application;
};
