/*
 * Constructing the view marks patterns as the view state, adds an Exit button and starts at period
 * 1.
 */
#include "analyses/PatternsView.h"

#include "shell/ViewCodes.h"

PatternsView::PatternsView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu6")
{
    State().ViewState = ViewCode::Patterns;
    AddButton({1013, "Exit", 7, 395, 625, 40});
    State().TimePeriod = 1;
}

void PatternsView::Paint(Canvas&) { }
