/*
 * Builds a draw selector in one of three kinds and opens the view that belongs to it. The view
 * code given to the constructor picks the menu, texts, buttons and starting draw. It is kept in
 * m_viewCode because the shared ViewState changes as soon as a sub-view is constructed. The open
 * button leads to OpenSubView, which greys items in this window's menu before opening the new view
 * with this one as owner.
 */
#include "dateviews/DateSelectorView.h"

#include "dateviews/DataEntryView.h"
#include "dateviews/FrequencyChartView.h"
#include "dateviews/TrendGraphView.h"
#include "shell/AnalyzerApplication.h"
#include "shell/CommandNumbers.h"
#include "shell/ViewCodes.h"

namespace {

// Codes other than the two named fall to the trend graph, here and in OpenButtonText and
// CaptionOf.
const char* MenuOf(int viewCode)
{
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector: return "menu5";
    case ViewCode::EntrySelector: return "menu7";
    default: return "menu8";
    }
}

const char* OpenButtonText(int viewCode)
{
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector: return "View Chart";
    case ViewCode::EntrySelector: return "Enter/Change Data";
    default: return "View Graph";
    }
}

} // namespace

// Needs no object, so the constructor can call it for the base class before m_viewCode is set.
const char* DateSelectorView::CaptionOf(int viewCode)
{
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector: return "Frequency Chart - Select Date";
    case ViewCode::EntrySelector: return "Enter New or Change Old Data - Select Date";
    default: return "Archives - Trend Graph Select Date";
    }
}

DateSelectorView::DateSelectorView(AnalyzerApplication& application, ViewWindow* owner, int viewCode)
    : ViewWindow(application, owner, CaptionOf(viewCode), MenuOf(viewCode))
    , m_viewCode(viewCode)
{
    SharedState& state = State();
    state.ViewState = static_cast<std::int16_t>(viewCode);

    const bool entryKind = viewCode == ViewCode::EntrySelector;
    AddButton({kButtonOpenSubView, OpenButtonText(viewCode), 318, 310, 310, 60});
    AddButton({kButtonExitView, "Exit", 318, 370, 310, 60});
    AddButton({kButtonOneDrawBack, "1 Draw Back", 10, 310, 150, 40});
    AddButton({kButtonEightDrawsBack, "8 Draws Back", 10, 350, 150, 40});
    if (!entryKind)
        AddButton({kButtonFirstDraw, "First Entered Draw", 10, 390, 150, 40});
    AddButton({kButtonOneDrawAhead, "1 Draw Ahead", 160, 310, 150, 40});
    AddButton({kButtonEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40});
    // With no First button beside it, the entry kind's Last button spans both columns, x 10 to
    // 310.
    if (entryKind)
        AddButton({kButtonLastDraw, "Last Entered Draw", 10, 390, 300, 40});
    else
        AddButton({kButtonLastDraw, "Last Entered Draw", 160, 390, 150, 40});

    const int total = state.history.TotalDraws();
    switch (viewCode) {
    case ViewCode::FrequencyChartSelector:
        // Draws count from 0: with 9,000 draws the selection starts at 8,999, the newest.
        state.SelectedDraw = static_cast<std::int16_t>(total - 1);
        break;
    case ViewCode::TrendGraphSelector:
        state.SelectedDraw = 0;
        break;
    // The default here is the entry kind, not the trend graph as in the text helpers.
    default:
        state.EntrySlot = 208;
        state.SelectedDraw = static_cast<std::int16_t>(total - 1);
        break;
    }

    SetEntry(kButtonOpenSubView, [this] { OpenSubView(); });
}

void DateSelectorView::Paint(Canvas&) { }

void DateSelectorView::OpenSubView()
{
    // Each sub-view writes its own code to ViewState, so a press is ignored while that code is
    // above LastTopView.
    if (State().ViewState > ViewCode::LastTopView)
        return;
    AnalyzerApplication& application = Application();
    auto greyNavigationMenus = [this] {
        for (int command = kCommandGoBackFirst; command <= kCommandGoBackLast; ++command)
            SetMenuItemEnabled(command, false);
        for (int command = kCommandGoForwardFirst; command <= kCommandGoForwardLast; ++command)
            SetMenuItemEnabled(command, false);
    };
    switch (m_viewCode) {
    case ViewCode::FrequencyChartSelector:
        SetMenuItemEnabled(kCommandHelpFrequencySelector, false);
        greyNavigationMenus();
        application.Open(std::make_unique<FrequencyChartView>(application, this));
        break;
    case ViewCode::EntrySelector:
        // The entry kind greys its help item but leaves the navigation items alone.
        SetMenuItemEnabled(kCommandHelpEntrySelector, false);
        application.Open(std::make_unique<DataEntryView>(application, this));
        break;
    default:
        SetMenuItemEnabled(kCommandHelpTrendSelector, false);
        greyNavigationMenus();
        application.Open(std::make_unique<TrendGraphView>(application, this));
        break;
    }
}
