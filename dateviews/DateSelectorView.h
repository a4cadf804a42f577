#pragma once

#include "shell/ViewWindow.h"

// Chooses one draw by its date before a date-driven view opens. One type in three
// kinds, by ViewState: 5 for the frequency chart, 8 for the trend graph (both over
// every recorded draw) and 7 for the data entry (over RecentDraws rows 1..209).
// Button 1020 opens the kind's sub-view on the chosen draw.
class DateSelectorView final : public ViewWindow {
public:
    DateSelectorView(AnalyzerApplication& application, ViewWindow* owner, int viewCode);

    static const char* CaptionOf(int viewCode);

    void Paint(Canvas& canvas) override;

private:
    void OpenSubView();

    int m_viewCode;
};
