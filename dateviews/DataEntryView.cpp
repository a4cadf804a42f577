/*
 * Sets up the data entry window with its save and exit buttons, and records its code in the shared
 * ViewState.
 */
#include "dateviews/DataEntryView.h"

#include "shell/ViewCodes.h"

DataEntryView::DataEntryView(AnalyzerApplication& application, ViewWindow* owner)
    : ViewWindow(application, owner, kCaption, "menu_3")
{
    State().ViewState = ViewCode::DataEntry;
    AddButton({1000, "Save New Data and Exit", 353, 140, 279, 80});
    AddButton({1017, "Exit without Saving", 353, 356, 279, 80});
}

void DataEntryView::Paint(Canvas&) { }
