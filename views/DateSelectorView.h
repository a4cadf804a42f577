#pragma once

#include "windowing/ViewWindow.h"

// Chooses one draw by its date before a date-driven view opens. One type in three
// kinds, by ViewState: 5 for the frequency chart, 8 for the trend graph (both over
// every recorded draw) and 7 for the data entry (over RecentDraws rows 1..209).
// The navigation buttons and the "Go Back"/"Go Forward" menus move the choice and
// redraw the calendar panel at once; the open button opens the kind's sub-view on the
// chosen draw.
class DateSelectorView final : public ViewWindow {
public:
    DateSelectorView(AnalyzerApplication& application, ViewWindow* owner, const WindowDescriptor& kind);

    void Paint(Canvas& canvas) const override;
    // The arrow keys, Page Up/Down, Home and End do what the navigation buttons do,
    // Enter what the open button does.
    KeyOutcome KeyDown(ViewKey key) override;

private:
    bool IsEntryKind() const;
    void OpenSubView();
    // Moves the choice with one navigation button, then redraws the panel.
    void Navigate(ButtonId control);
    // Moves the choice by a number of draws, back when negative, then redraws the panel.
    void GoBy(int draws);
    void MoveInArchive(ButtonId control);
    void MoveInRecentRows(ButtonId control);
    void RedrawCalendarPanel();
    void DrawStaticPanel(Canvas& canvas) const;
    void DrawCalendarPanel(Canvas& canvas) const;
};
