/*
 * Constructing the view selects the regression analyzer and period 1.
 */
#include "analyses/RegressionAnalyzerView.h"

#include "shell/ViewCodes.h"

RegressionAnalyzerView::RegressionAnalyzerView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu2")
{
    State().ViewState = ViewCode::RegressionAnalyzer;
    AddButton({1015, "Number DOWN", 7, 395, 208, 40});
    AddButton({1016, "Number UP", 215, 395, 208, 40});
    // One wider than its neighbours, so that the row ends at 423 + 209 = 632.
    AddButton({1013, "Exit", 423, 395, 209, 40});
    State().TimePeriod = 1;
}

void RegressionAnalyzerView::Paint(Canvas&) { }
