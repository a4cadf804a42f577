/*
 * Sets up the trend graph window with a row of three touching buttons, x 7 to 632, and records its
 * code in ViewState.
 */
#include "dateviews/TrendGraphView.h"

#include "shell/ViewCodes.h"

TrendGraphView::TrendGraphView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu_2")
{
    State().ViewState = ViewCode::TrendGraph;
    AddButton({1015, "Number DN", 7, 395, 208, 40});
    AddButton({1016, "Number UP", 215, 395, 208, 40});
    AddButton({1017, "Exit", 423, 395, 209, 40});
}

void TrendGraphView::Paint(Canvas&) { }
