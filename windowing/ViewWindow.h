#pragma once

#include "history/HistoryChanges.h"
#include "windowing/Canvas.h"
#include "windowing/MenuResources.h"
#include "windowing/SharedState.h"
#include "windowing/ViewKey.h"
#include "windowing/WindowDescriptor.h"
#include "windowing/WindowSystem.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class AnalyzerApplication;
class RandomSource;

// The one window type of the program: the main window and every view. A window has
// its kind (caption, menu, push buttons), an owner, a paint and a command table keyed
// by control id and command number. The table starts with the entries every window
// shares (tested number, time period, closing a view, leaving a sub-view, help); a
// window type adds or replaces entries and overrides its paint.
class ViewWindow {
public:
    using Handler = std::function<void()>;

    ViewWindow(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);
    virtual ~ViewWindow() = default;
    ViewWindow(const ViewWindow&) = delete;
    ViewWindow& operator=(const ViewWindow&) = delete;

    const WindowDescriptor& Descriptor() const { return m_kind; }
    const std::string& Caption() const { return m_kind.caption; }
    const MenuResource& Menu() const { return m_kind.menu; }
    const std::vector<ButtonSpec>& Buttons() const { return m_kind.buttons; }
    ViewWindow* Owner() const { return m_owner; }

    // Draws the client area; the canvas was erased to light grey unless the paint
    // follows an invalidation of the chart area. A paint only reads the state: every
    // change is made by the handler before it asks for the repaint.
    virtual void Paint(Canvas& canvas) const;
    // A left-button press at client coordinates; most windows ignore it.
    virtual void LeftButtonDown(int x, int y);
    // A number 1..44 typed on the keyboard: it chooses the tested number as the
    // "Number to Test" menu does, in the windows whose menu has it.
    virtual void TypeNumber(int number);
    // Whether a typed number does anything here: a tested number to choose, by default.
    virtual bool TakesTypedNumbers() const { return m_kind.takesNumber; }
    // A key other than a digit; most windows have no use for one.
    virtual KeyOutcome KeyDown(ViewKey key);

    bool HasEntry(int number) const { return m_table.contains(number); }
    void Execute(int number);
    // Presses one of this window's push buttons as a click on it would; a button the
    // window does not show does nothing.
    void PressButton(ButtonId id);

    // What this window holds that the user has not saved, in words, or empty.
    virtual std::string UnsavedWork() const { return {}; }

    bool IsMenuItemEnabled(CommandId command) const { return !m_greyedItems.contains(command); }
    void SetMenuItemEnabled(CommandId command, bool enabled);

protected:
    SharedState& State();
    const SharedState& State() const;

    void SetEntry(ButtonId id, Handler handler) { m_table[NumberOf(id)] = std::move(handler); }
    void SetEntry(CommandId command, Handler handler) { m_table[NumberOf(command)] = std::move(handler); }

    // Repaints (3,3)-(637,394) of this window without erasing it.
    void InvalidateChartArea();
    // Draws onto this window at once, outside its paint (the panel redraws).
    void DrawNow(const std::function<void(Canvas&)>& draw);
    // Sends a command along the command path: the focus window, then its owners.
    void SendCommand(CommandId command);
    // Shows a new TestedNumber or TimePeriod; most windows repaint their chart area.
    virtual void ShowNewSetting() { InvalidateChartArea(); }
    // True while a window stands above this one.
    bool IsCovered() const;

    // What a window asks of the program around it; the rest of the application stays
    // out of a view's reach.
    // Opens a window of the kind above this one.
    void Open(const WindowDescriptor& kind);
    void ShowMessage(MessageKind kind, const std::string& title, const std::string& text);
    // The one way the history changes, and its commit: a failure is reported to the
    // user under `failureTitle`.
    const HistoryChanges& Changes() const;
    CommitResult Commit(const HistoryChange& change, const std::string& failureTitle);
    RandomSource& Random();
    void Quit();

private:
    void AddSharedEntries();
    void SetTestedNumber(int number);
    void SetTimePeriod(int period);
    void CloseView();
    void LeaveSubView();

    AnalyzerApplication& m_application;
    ViewWindow* m_owner;
    const WindowDescriptor& m_kind;
    std::map<int, Handler> m_table;
    std::set<CommandId> m_greyedItems;
};
