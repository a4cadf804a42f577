#include "windowing/ViewWindow.h"

#include "windowing/AnalyzerApplication.h"
#include "windowing/CommandNumbers.h"
#include "windowing/ViewCodes.h"

ViewWindow::ViewWindow(AnalyzerApplication& application, ViewWindow* owner, std::string caption,
                       std::string_view menuName)
    : m_application(application)
    , m_owner(owner)
    , m_caption(std::move(caption))
    , m_menu(MenuNamed(menuName))
{
    AddSharedEntries();
}

SharedState& ViewWindow::State()
{
    return m_application.State();
}

const SharedState& ViewWindow::State() const
{
    return m_application.State();
}

void ViewWindow::Paint(Canvas&) const { }

void ViewWindow::LeftButtonDown(int, int) { }

void ViewWindow::Execute(int number)
{
    const auto entry = m_table.find(number);
    if (entry != m_table.end())
        entry->second();
}

void ViewWindow::SetMenuItemEnabled(int command, bool enabled)
{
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

void ViewWindow::SendCommand(int command)
{
    m_application.SendCommand(command);
}

void ViewWindow::AddSharedEntries()
{
    for (int number = 1; number <= kHighestNumber; ++number)
        SetEntry(kCommandNumberFirst + number - 1, [this, number] { SetTestedNumber(number); });
    SetEntry(kButtonNumberDown, [this] {
        const int current = State().TestedNumber;
        SetTestedNumber(current > kLowestNumber ? current - 1 : kHighestNumber);
    });
    SetEntry(kButtonNumberUp, [this] {
        const int current = State().TestedNumber;
        SetTestedNumber(current < kHighestNumber ? current + 1 : kLowestNumber);
    });
    for (int period = 1; period <= 6; ++period)
        SetEntry(kCommandPeriodFirst + period - 1, [this, period] { SetTimePeriod(period); });
    for (int period = 1; period <= 5; ++period)
        SetEntry(kButtonPeriodTwoYears + period - 1, [this, period] { SetTimePeriod(period); });
    SetEntry(kButtonExitView, [this] { CloseView(); });
    SetEntry(kButtonLeaveSubView, [this] { LeaveSubView(); });
    for (int command : {kCommandAbout, kCommandHelpFrequencySelector, kCommandHelpFrequencyChart,
                        kCommandHelpEntrySelector, kCommandHelpDataEntry, kCommandHelpTrendSelector,
                        kCommandHelpTrendGraph})
        SetEntry(command, [this, command] { m_application.ShowDialog(*this, command); });
    for (int command = kCommandHelpFirst; command <= kCommandHelpLast; ++command)
        SetEntry(command, [this, command] { m_application.ShowDialog(*this, command); });
}

void ViewWindow::SetTestedNumber(int number)
{
    State().TestedNumber = static_cast<std::int16_t>(number);
    ShowNewSetting();
}

void ViewWindow::SetTimePeriod(int period)
{
    State().TimePeriod = static_cast<std::int16_t>(period);
    ShowNewSetting();
}

void ViewWindow::CloseView()
{
    if (State().ViewState > ViewCode::LastTopView)
        return;
    if (m_owner != nullptr) {
        m_owner->SetMenuItemEnabled(kCommandAbout, true);
        for (int command = kCommandHelpFirst; command <= kCommandHelpLast; ++command)
            m_owner->SetMenuItemEnabled(command, true);
    }
    State().ViewState = ViewCode::MainOnly;
    m_application.Close(*this);
}

void ViewWindow::LeaveSubView()
{
    if (m_owner == nullptr)
        return;
    for (int command = kCommandGoBackFirst; command <= kCommandGoBackLast; ++command)
        m_owner->SetMenuItemEnabled(command, true);
    for (int command = kCommandGoForwardFirst; command <= kCommandGoForwardLast; ++command)
        m_owner->SetMenuItemEnabled(command, true);
    switch (State().ViewState) {
    case ViewCode::FrequencyChart:
        State().ViewState = ViewCode::FrequencyChartSelector;
        m_owner->SetMenuItemEnabled(kCommandHelpFrequencySelector, true);
        break;
    case ViewCode::TrendGraph:
        State().ViewState = ViewCode::TrendGraphSelector;
        m_owner->SetMenuItemEnabled(kCommandHelpTrendSelector, true);
        break;
    case ViewCode::DataEntry:
        State().ViewState = ViewCode::EntrySelector;
        m_owner->SetMenuItemEnabled(kCommandHelpEntrySelector, true);
        break;
    default:
        break;
    }
    m_application.Close(*this);
}
