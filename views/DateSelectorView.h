#pragma once

#include "windowing/ViewWindow.h"

// Chooses one draw by its date before a date-driven view opens. One type in three
// kinds, by ViewState: 5 for the frequency chart, 8 for the trend graph (both over
// every recorded draw) and 7 for the data entry (over RecentDraws rows 1..209).
// The navigation buttons and the "Go Back"/"Go Forward" menus move the choice and
// redraw the calendar panel at once; button 1020 opens the kind's sub-view on the
// chosen draw with the texts of its date.
class DateSelectorView final : public ViewWindow {
public:
    DateSelectorView(AnalyzerApplication& application, ViewWindow* owner, int viewCode);

    static const char* CaptionOf(int viewCode);

    void Paint(Canvas& canvas) const override;

private:
    void OpenSubView();
    // Moves the choice with one navigation control, then redraws the panel.
    void Navigate(int control);
    void MoveInArchive(int control);
    void MoveInRecentRows(int control);
    void DrawStaticPanel(Canvas& canvas) const;
    void DrawCalendarPanel(Canvas& canvas) const;

    int m_viewCode;
};
