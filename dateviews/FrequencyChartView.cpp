/*
 * Sets up the frequency chart window with its caption, menu and single exit button, and records
 * its code in the shared ViewState.
 */
#include "dateviews/FrequencyChartView.h"

#include "shell/ViewCodes.h"

FrequencyChartView::FrequencyChartView(AnalyzerApplication& application, ViewWindow* owner, std::string countLabel)
    : ViewWindow(application, owner, kCaption, "menu_1")
    , m_countLabel(std::move(countLabel))
{
    State().ViewState = ViewCode::FrequencyChart;
    AddButton({1017, "Exit", 383, 396, 250, 40});
}

void FrequencyChartView::Paint(Canvas&) { }
