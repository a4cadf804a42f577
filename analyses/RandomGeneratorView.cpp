/*
 * Constructing the view marks the random generator as the view state and adds its two buttons;
 * unlike its sibling views it leaves TimePeriod untouched.
 */
#include "analyses/RandomGeneratorView.h"

#include "shell/ViewCodes.h"

RandomGeneratorView::RandomGeneratorView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu0")
{
    State().ViewState = ViewCode::RandomGenerator;
    AddButton({1019, "Generate New Random Numbers", 7, 386, 410, 50});
    AddButton({1013, "Exit", 417, 386, 215, 50});
}

void RandomGeneratorView::Paint(Canvas&) { }
