/*
 * Base behaviour of all windows: a table maps control ids and command numbers to handlers, and
 * requests to the platform go out through the application. The constructor fills the table with
 * the shared entries, and a derived window may then replace them through SetEntry. Execute looks a
 * number up and runs its handler, which changes the shared state first and then asks for a
 * repaint. Closing a window first re-enables items in its owner's menu, then hands the window to
 * the application.
 */
#include "windowing/ViewWindow.h"

#include "history/Period.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/DialogResources.h"
#include "windowing/RandomSource.h"

#include <algorithm>
#include <cassert>

ViewWindow::ViewWindow(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind)
    : m_application(application)
    , m_owner(owner)
    , m_kind(kind)
{
    // The main window is the one kind without an owner; CloseView and LeaveSubView test m_owner
    // for null because of it.
    assert((owner == nullptr) == (kind.code == ViewCode::MainOnly) && "every window but the main one has an owner");
    AddSharedEntries();
    // This runs inside the base constructor, so a derived constructor already finds the shared
    // state reset.
    if (kind.resetOnOpening != nullptr)
        kind.resetOnOpening(State(), application.Random());
}

SharedState& ViewWindow::State()
{
    return m_application.State();
}

const SharedState& ViewWindow::State() const
{
    return m_application.State();
}

void ViewWindow::Paint(Canvas&) const {}

void ViewWindow::LeftButtonDown(int, int) {}

void ViewWindow::TypeNumber(int number)
{
    m_application.ChooseMenuItem(NumberCommand(number));
}

KeyOutcome ViewWindow::KeyDown(ViewKey)
{
    return KeyOutcome::Ignored;
}

void ViewWindow::Execute(int number)
{
    // A lookup with find leaves the table unchanged for an unknown number, which is ignored;
    // operator[] would insert an empty handler, and calling that throws.
    const auto entry = m_table.find(number);
    if (entry != m_table.end())
        entry->second();
}

void ViewWindow::SetMenuItemEnabled(CommandId command, bool enabled)
{
    // The set holds just the greyed items, so an item never mentioned counts as enabled and
    // enabling it again changes nothing in the set.
    if (enabled)
        m_greyedItems.erase(command);
    else
        m_greyedItems.insert(command);
    m_application.MenuStateChanged(*this);
}

void ViewWindow::InvalidateChartArea()
{
    m_application.InvalidateChartArea(*this);
}

void ViewWindow::DrawNow(const std::function<void(Canvas&)>& draw)
{
    m_application.DrawNow(*this, draw);
}

void ViewWindow::SendCommand(CommandId command)
{
    m_application.SendCommand(command);
}

bool ViewWindow::IsCovered() const
{
    return &m_application.TopWindow() != this;
}

void ViewWindow::Open(const WindowDescriptor& kind)
{
    m_application.Open(kind, *this);
}

void ViewWindow::PressButton(ButtonId id)
{
    const auto& buttons = Buttons();
    // The table has entries for shared buttons this window may not show, such as NumberDown, so
    // the button list decides before Execute runs.
    if (std::any_of(buttons.begin(), buttons.end(), [id](const ButtonSpec& button) { return button.id == id; }))
        Execute(NumberOf(id));
}

void ViewWindow::ShowMessage(MessageKind kind, const std::string& title, const std::string& text)
{
    m_application.Windows().ShowMessage(kind, title, text);
}

const HistoryChanges& ViewWindow::Changes() const
{
    return m_application.Changes();
}

CommitResult ViewWindow::Commit(const HistoryChange& change, const std::string& failureTitle)
{
    return m_application.Commit(change, failureTitle);
}

RandomSource& ViewWindow::Random()
{
    return m_application.Random();
}

void ViewWindow::Quit()
{
    m_application.Quit();
}

void ViewWindow::AddSharedEntries()
{
    for (int number = kLowestNumber; number <= kHighestNumber; ++number)
        SetEntry(NumberCommand(number), [this, number] { SetTestedNumber(number); });
    SetEntry(ButtonId::NumberDown, [this] {
        const int current = State().TestedNumber;
        // Stepping wraps around: down from the lowest number gives the highest, and NumberUp does
        // the reverse.
        SetTestedNumber(current > kLowestNumber ? current - 1 : kHighestNumber);
    });
    SetEntry(ButtonId::NumberUp, [this] {
        const int current = State().TestedNumber;
        SetTestedNumber(current < kHighestNumber ? current + 1 : kLowestNumber);
    });
    for (int period = kFirstPeriod; period <= kLastPeriod; ++period)
        SetEntry(PeriodCommand(period), [this, period] { SetTimePeriod(period); });
    // The last period has a menu command but no button, hence < here and <= above: PeriodButton(5)
    // is 721, the last period button id.
    for (int period = kFirstPeriod; period < kLastPeriod; ++period)
        SetEntry(PeriodButton(period), [this, period] { SetTimePeriod(period); });
    SetEntry(ButtonId::ExitView, [this] { CloseView(); });
    SetEntry(ButtonId::LeaveSubView, [this] { LeaveSubView(); });
    for (const DialogResource& dialog : DialogResources())
        SetEntry(dialog.command, [this, command = dialog.command] { m_application.ShowDialog(command); });
}

void ViewWindow::SetTestedNumber(int number)
{
    State().TestedNumber = number;
    ShowNewSetting();
}

void ViewWindow::SetTimePeriod(int period)
{
    State().TimePeriod = period;
    ShowNewSetting();
}

void ViewWindow::CloseView()
{
    // The test looks at the top window, not at this one, so a date selector stays open while its
    // sub-view is above it.
    if (m_application.TopWindow().Descriptor().IsSubView())
        return;
    if (m_owner != nullptr) {
        m_owner->SetMenuItemEnabled(CommandId::About, true);
        for (int item = 0; item < kMainHelpItems; ++item)
            m_owner->SetMenuItemEnabled(MainHelpCommand(item), true);
    }
    // Closing comes last, after the owner's menu is restored, so no member is used once the
    // application has taken over the window.
    m_application.Close(*this);
}

// Back to the date selector, which shows its navigation menus and its help again.
void ViewWindow::LeaveSubView()
{
    if (m_owner == nullptr)
        return;
    // Steps 0..3 cover commands 301..304 and 401..404.
    for (int step = 0; step < kGoSteps; ++step) {
        m_owner->SetMenuItemEnabled(GoBackCommand(step), true);
        m_owner->SetMenuItemEnabled(GoForwardCommand(step), true);
    }
    // Just for a sub-view is the owner a date selector, whose own help item is enabled again here.
    if (m_kind.IsSubView())
        m_owner->SetMenuItemEnabled(m_owner->Descriptor().help, true);
    m_application.Close(*this);
}
