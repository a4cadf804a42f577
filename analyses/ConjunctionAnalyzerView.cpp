/*
 * Constructing the view marks the conjunction analyzer as the current view state, adds the period
 * buttons and starts at period 1 with a preset click position.
 */
#include "analyses/ConjunctionAnalyzerView.h"

#include "shell/SharedButtons.h"
#include "shell/ViewCodes.h"

ConjunctionAnalyzerView::ConjunctionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu3")
{
    State().ViewState = ViewCode::ConjunctionAnalyzer;
    for (auto& button : PeriodButtons())
        AddButton(std::move(button));
    State().TimePeriod = 1;
    State().ConjunctionClickX = 1000;
}

void ConjunctionAnalyzerView::Paint(Canvas&) { }
