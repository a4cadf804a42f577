/*
 * Routes input from the platform to the window on top of a stack, and carries out what the
 * handlers ask for in return: opening, closing, redrawing, messages. A window's position in the
 * stack decides what reaches it, since covered windows get no direct input and their redraw
 * requests are dropped. Close only parks windows in m_closed, because the caller is often a
 * handler of the very window being closed; the input calls destroy them after that handler has
 * returned. History changes pass through m_changes, which works on the history inside m_state.
 */
#include "windowing/AnalyzerApplication.h"

#include "windowing/ViewWindow.h"
#include "windowing/WindowSystem.h"

#include <algorithm>
#include <cassert>

AnalyzerApplication::AnalyzerApplication(WindowSystem& windowSystem, RandomSource& random, DrawHistory history)
    : m_windowSystem(windowSystem)
    , m_random(random)
    , m_state(std::move(history))
    , m_changes(m_state.history)
{
    m_heard = m_changes.Listen([this](const HistoryChange& change) {
        // The data entry that saved a draw returns to its selector by itself.
        if (change.kind == ChangeKind::Entry)
            return;
        // Closing the window at index 1 takes everything above it along, so a stack of three
        // shrinks to the main window alone.
        if (m_stack.size() > 1)
            Close(*m_stack[1]);
        ReleaseClosedWindows();
        // Needed even though Close sends the same notice: with only the main window open, Close is
        // not called.
        m_windowSystem.TopWindowChanged();
    });
}

// The loop is explicit because a vector's own destructor promises no order for its elements.
AnalyzerApplication::~AnalyzerApplication()
{
    // Sub-views first: a window never outlives the one it is owned by.
    while (!m_stack.empty())
        m_stack.pop_back();
}

void AnalyzerApplication::Start(const WindowDescriptor& mainWindow)
{
    assert(m_stack.empty() && "one main window");
    // The window is pushed only after its constructor has finished, so during construction the
    // stack is still empty and TopWindow would assert.
    m_stack.push_back(mainWindow.make(*this, nullptr, mainWindow));
    m_windowSystem.TopWindowChanged();
}

// Failed and Moved share one message, as both leave the history as it was; Unsaved gets another,
// since the draw is kept in memory. Other outcomes return without a message.
CommitResult AnalyzerApplication::Commit(const HistoryChange& change, const std::string& failureTitle)
{
    CommitResult result = m_changes.Commit(change);
    if (result.outcome == CommitOutcome::Failed || result.outcome == CommitOutcome::Moved)
        m_windowSystem.ShowMessage(MessageKind::Error, failureTitle, result.problem + "\n\nThe history is unchanged.");
    if (result.outcome == CommitOutcome::Unsaved)
        m_windowSystem.ShowMessage(MessageKind::Error, failureTitle,
                                   result.problem + "\n\nThe analyzer keeps the draw while it runs; the history file "
                                                    "on disk is unchanged.");
    return result;
}

SaveOutcome AnalyzerApplication::SaveHistory()
{
    const CommitResult result = m_changes.SaveAgain();
    if (result.outcome != CommitOutcome::Failed)
        return SaveOutcome::Saved;
    m_windowSystem.ShowMessage(MessageKind::Error, "The draw was not saved to disk",
                               result.problem + "\n\nThe analyzer keeps the draw while it runs; the history file "
                                                "on disk is unchanged.");
    return SaveOutcome::Failed;
}

// Searches from the main window upwards and returns the first non-empty text, even when several
// windows hold unsaved work.
std::string AnalyzerApplication::UnsavedWork() const
{
    for (const auto& window : m_stack)
        if (std::string work = window->UnsavedWork(); !work.empty())
            return work;
    return {};
}

// Compares addresses, so a window parked in m_closed counts as not open although its object still
// exists.
bool AnalyzerApplication::IsOpen(const ViewWindow& window) const
{
    return std::any_of(m_stack.begin(), m_stack.end(), [&window](const auto& open) { return open.get() == &window; });
}

ViewCode AnalyzerApplication::ViewState() const
{
    return m_stack.empty() ? ViewCode::MainOnly : TopWindow().Descriptor().code;
}

void AnalyzerApplication::PressButton(ButtonId id)
{
    if (m_stack.empty())
        return;
    TopWindow().PressButton(id);
    ReleaseClosedWindows();
}

// The top window's menu decides whether the command is accepted, yet the handler may belong to an
// owner below, because SendCommand climbs. SendCommand itself checks neither the menu nor the
// enabled state.
void AnalyzerApplication::ChooseMenuItem(CommandId command)
{
    if (m_stack.empty())
        return;
    ViewWindow& top = TopWindow();
    const auto commands = top.Menu().Commands();
    if (std::find(commands.begin(), commands.end(), command) == commands.end() || !top.IsMenuItemEnabled(command))
        return;
    SendCommand(command);
    ReleaseClosedWindows();
}

void AnalyzerApplication::LeftButtonDown(int x, int y)
{
    if (m_stack.empty())
        return;
    TopWindow().LeftButtonDown(x, y);
    ReleaseClosedWindows();
}

void AnalyzerApplication::TypeNumber(int number)
{
    if (m_stack.empty() || number < kLowestNumber || number > kHighestNumber)
        return;
    TopWindow().TypeNumber(number);
    ReleaseClosedWindows();
}

bool AnalyzerApplication::TakesTypedNumbers() const
{
    return !m_stack.empty() && TopWindow().TakesTypedNumbers();
}

KeyOutcome AnalyzerApplication::KeyDown(ViewKey key)
{
    if (m_stack.empty())
        return KeyOutcome::Ignored;
    // The outcome is kept in a local because the window that produced it may be destroyed by the
    // next call.
    const KeyOutcome outcome = TopWindow().KeyDown(key);
    ReleaseClosedWindows();
    return outcome;
}

void AnalyzerApplication::Paint(Canvas& canvas) const
{
    if (!m_stack.empty())
        TopWindow().Paint(canvas);
}

void AnalyzerApplication::Open(const WindowDescriptor& kind, ViewWindow& owner)
{
    assert(&owner == &TopWindow() && "a window opens above the window on top");
    // Growing the vector moves only the pointers, so the owner reference held by the new window
    // stays valid.
    m_stack.push_back(kind.make(*this, &owner, kind));
    m_windowSystem.TopWindowChanged();
}

void AnalyzerApplication::Close(ViewWindow& window)
{
    // Closing a window closes what it owns, too.
    while (!m_stack.empty() && IsOpen(window)) {
        // With main window, selector and sub-view open, closing the selector parks the sub-view
        // first, then the selector; IsOpen then turns false and the main window stays.
        m_closed.push_back(std::move(m_stack.back()));
        m_stack.pop_back();
    }
    m_windowSystem.TopWindowChanged();
}

void AnalyzerApplication::SendCommand(CommandId command)
{
    const int number = NumberOf(command);
    for (auto window = m_stack.rbegin(); window != m_stack.rend(); ++window) {
        if ((*window)->HasEntry(number)) {
            (*window)->Execute(number);
            // Returning at once matters: the handler may have opened or closed windows, which
            // invalidates the iterator. A command without an entry in any window is dropped
            // silently.
            return;
        }
    }
}

void AnalyzerApplication::InvalidateChartArea(const ViewWindow& window)
{
    // Only the window on top is visible; a covered window repaints when uncovered.
    if (!m_stack.empty() && &TopWindow() == &window)
        m_windowSystem.InvalidateChartArea();
}

void AnalyzerApplication::DrawNow(const ViewWindow& window, const std::function<void(Canvas&)>& draw)
{
    if (!m_stack.empty() && &TopWindow() == &window)
        m_windowSystem.DrawNow(draw);
}

void AnalyzerApplication::ShowDialog(CommandId command)
{
    m_windowSystem.ShowDialog(command);
}

void AnalyzerApplication::MenuStateChanged(const ViewWindow& window)
{
    if (!m_stack.empty() && &TopWindow() == &window)
        m_windowSystem.MenuStateChanged();
}

void AnalyzerApplication::Quit()
{
    m_windowSystem.Quit();
}

void AnalyzerApplication::ReleaseClosedWindows()
{
    while (!m_closed.empty())
        m_closed.pop_back();
}
