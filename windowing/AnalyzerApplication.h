#pragma once

#include "history/HistoryStore.h"
#include "windowing/CommandNumbers.h"
#include "windowing/SharedState.h"
#include "windowing/ViewCodes.h"
#include "windowing/ViewKey.h"

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Canvas;
class RandomSource;
class ViewWindow;
class WindowSystem;
struct WindowDescriptor;

// Owns the shared state and the stack of open windows: the main window at the
// bottom, at most one view above it and at most one sub-view above that. The window
// on top holds the input focus; every input from the platform goes to it, and a
// command climbs from it through its owners until a window's table has an entry.
class AnalyzerApplication {
public:
    AnalyzerApplication(WindowSystem& windowSystem, RandomSource& random, DrawHistory history);
    ~AnalyzerApplication();
    AnalyzerApplication(const AnalyzerApplication&) = delete;
    AnalyzerApplication& operator=(const AnalyzerApplication&) = delete;

    // Creates the main window of the given kind, which initialises the shared state.
    void Start(const WindowDescriptor& mainWindow);

    // Where every stored draw is saved; without a store the history lives in memory only.
    void SetHistoryStore(HistoryStore* store) { m_store = store; }
    // Saves the whole history to the store; a failure is reported to the user and the
    // history stays as it is in memory.
    SaveOutcome SaveHistory();
    // Saves an imported history through the store, then runs on it with every view
    // closed, since their rows, captions and entries belong to the history before. A
    // failed save is reported and changes nothing.
    // `change` names it for its version ("import of results.csv").
    SaveOutcome TakeImportedHistory(DrawHistory history, std::string_view change = {});
    // The same for any change of the whole history (a removal); `failureTitle` heads
    // the message of a failed save.
    SaveOutcome TakeChangedHistory(DrawHistory history, std::string_view change, const std::string& failureTitle);
    // Runs on a history the store already holds (an undo), every view closed.
    void ShowChangedHistory(DrawHistory history);
    HistoryStore* Store() const { return m_store; }
    // Why the running history differs from the one on disk (the last save failed), or
    // empty when every draw entered is saved.
    const std::string& UnsavedProblem() const { return m_unsavedProblem; }

    SharedState& State() { return m_state; }
    const SharedState& State() const { return m_state; }

    // Both once Start has made the main window.
    ViewWindow& TopWindow() const
    {
        assert(!m_stack.empty() && "the application has started");
        return *m_stack.back();
    }
    ViewWindow& MainWindowOf() const
    {
        assert(!m_stack.empty() && "the application has started");
        return *m_stack.front();
    }
    int OpenWindowCount() const { return static_cast<int>(m_stack.size()); }
    bool IsOpen(const ViewWindow& window) const;
    // ViewState: the code of the window on top.
    ViewCode ViewState() const;

    // Input from the platform, always for the top window.
    void PressButton(ButtonId id);
    void ChooseMenuItem(CommandId command);
    void LeftButtonDown(int x, int y);
    // A number typed on the keyboard; one outside 1..44 does nothing, as a click where no
    // number stands.
    void TypeNumber(int number);
    KeyOutcome KeyDown(ViewKey key);
    void Paint(Canvas& canvas) const;
    // Sends a command along the command path: the window on top, then its owners.
    void SendCommand(CommandId command);

private:
    // The services of the windows, which reach them through their own protected members.
    friend class ViewWindow;
    RandomSource& Random() { return m_random; }
    WindowSystem& Windows() { return m_windowSystem; }
    // Opens a window of the kind above owner.
    void Open(const WindowDescriptor& kind, ViewWindow& owner);
    void Close(ViewWindow& window);
    void InvalidateChartArea(const ViewWindow& window);
    void DrawNow(const ViewWindow& window, const std::function<void(Canvas&)>& draw);
    void ShowDialog(CommandId command);
    void MenuStateChanged(const ViewWindow& window);
    void Quit();

    // Windows closed by their own handler are destroyed once the input is handled.
    void ReleaseClosedWindows();

    WindowSystem& m_windowSystem;
    RandomSource& m_random;
    HistoryStore* m_store = nullptr;
    std::string m_unsavedProblem;
    SharedState m_state;
    std::vector<std::unique_ptr<ViewWindow>> m_stack;
    std::vector<std::unique_ptr<ViewWindow>> m_closed;
};
