#include "dateviews/FrequencyChartView.h"

#include "shell/ViewCodes.h"

FrequencyChartView::FrequencyChartView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu_1")
{
    State().ViewState = ViewCode::FrequencyChart;
    AddButton({1017, "Exit", 383, 396, 250, 40});
}

void FrequencyChartView::Paint(Canvas&) { }
