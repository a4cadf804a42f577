/*
 * Constructing the view marks the frequency analyzer as the current view state, adds the period
 * buttons and starts at period 1.
 */
#include "analyses/FrequencyAnalyzerView.h"

#include "shell/SharedButtons.h"
#include "shell/ViewCodes.h"

FrequencyAnalyzerView::FrequencyAnalyzerView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu1")
{
    State().ViewState = ViewCode::FrequencyAnalyzer;
    for (auto& button : PeriodButtons())
        AddButton(std::move(button));
    State().TimePeriod = 1;
}

void FrequencyAnalyzerView::Paint(Canvas&) { }
