/*
 * Constructing the view selects the skipping habit table and period 1.
 */
#include "analyses/SkippingHabitView.h"

#include "shell/ViewCodes.h"

SkippingHabitView::SkippingHabitView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu9")
{
    State().ViewState = ViewCode::SkippingHabit;
    // The buttons adjoin: 7 + 208 = 215 is where the next one starts.
    AddButton({1015, "Number DN", 7, 395, 208, 40});
    AddButton({1016, "Number UP", 215, 395, 208, 40});
    AddButton({1013, "Exit", 423, 395, 209, 40});
    State().TimePeriod = 1;
}

void SkippingHabitView::Paint(Canvas&) { }
