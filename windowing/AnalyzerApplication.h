#pragma once

#include "history/HistoryChanges.h"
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

    // Where every change of the history is saved; without a store the history lives in
    // memory only.
    void SetHistoryStore(HistoryStore* store) { m_changes.SetStore(store); }
    // The one way the history changes. A change other than an entered draw closes every
    // view, since their rows, captions and entries belong to the history before.
    HistoryChanges& Changes() { return m_changes; }
    const HistoryChanges& Changes() const { return m_changes; }
    // Commits a change, telling the user why when it fails (`failureTitle` heads the
    // message): an entered draw stays in memory, any other change changes nothing.
    CommitResult Commit(const HistoryChange& change, const std::string& failureTitle);
    // Saves the history again after a failed save, telling the user when it fails.
    SaveOutcome SaveHistory();
    // Why the running history differs from the one on disk (the last save failed), or
    // empty when every draw entered is saved.
    const std::string& UnsavedProblem() const { return m_changes.UnsavedProblem(); }
    // What an open window holds that the user has not saved, in words ("the numbers
    // chosen for ..."), or empty: closing it loses that.
    std::string UnsavedWork() const;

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
    // Whether the window on top takes typed numbers, so the keys that end one are its own.
    bool TakesTypedNumbers() const;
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
    SharedState m_state;
    HistoryChanges m_changes;
    HistoryChanges::Token m_heard;
    std::vector<std::unique_ptr<ViewWindow>> m_stack;
    std::vector<std::unique_ptr<ViewWindow>> m_closed;
};
