/*
 * Constructing the view marks the overdue chart as the view state, adds an Exit button and starts
 * at period 1.
 */
#include "analyses/OverdueChartView.h"

#include "shell/ViewCodes.h"

OverdueChartView::OverdueChartView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu4")
{
    State().ViewState = ViewCode::OverdueChart;
    AddButton({1013, "Exit", 7, 395, 625, 40});
    State().TimePeriod = 1;
}

void OverdueChartView::Paint(Canvas&) { }
