#include "views/MainWindow.h"

#include "views/ConjunctionAnalyzerView.h"
#include "views/FrequencyAnalyzerView.h"
#include "views/OverdueChartView.h"
#include "views/PatternsView.h"
#include "views/RandomGeneratorView.h"
#include "views/RegressionAnalyzerView.h"
#include "views/SkippingHabitView.h"
#include "views/DateSelectorView.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/CommandNumbers.h"
#include "windowing/RandomSource.h"
#include "windowing/ViewCodes.h"

namespace {

struct ViewButton {
    int id;
    const char* text;
    int x;
    int y;
    int viewCode;
};

// The two columns step down and inwards by 20 pixels per row.
constexpr ViewButton kViewButtons[] = {
    {1000, "Frequency Analyses", 10, 260, ViewCode::FrequencyAnalyzer},
    {1001, "Regression Analyses", 30, 295, ViewCode::RegressionAnalyzer},
    {1002, "Conjunction Analyses", 50, 330, ViewCode::ConjunctionAnalyzer},
    {1003, "'OVERDUE' Chart", 70, 365, ViewCode::OverdueChart},
    {1004, "Frequency Chart", 90, 400, ViewCode::FrequencyChartSelector},
    {1005, "Patterns", 399, 260, ViewCode::Patterns},
    {1008, "Skipping Habit Table", 379, 295, ViewCode::SkippingHabit},
    {1007, "Archives and Trend Analyses", 359, 330, ViewCode::TrendGraphSelector},
    {1006, "Enter New or Change Old Data", 339, 365, ViewCode::EntrySelector},
    {1009, "Random Generator", 319, 400, ViewCode::RandomGenerator},
};
constexpr int kViewButtonWidth = 229;
constexpr int kViewButtonHeight = 35;

} // namespace

MainWindow::MainWindow(AnalyzerApplication& application)
    : ViewWindow(application, nullptr, kTitle, "menum")
{
    for (const auto& button : kViewButtons) {
        AddButton({button.id, button.text, button.x, button.y, kViewButtonWidth, kViewButtonHeight});
        SetEntry(button.id, [this, code = button.viewCode] { OpenView(code); });
    }
    AddButton({kButtonExitProgram, "Exit Program", 259, 260, 120, 70});
    SetEntry(kButtonExitProgram, [this] {
        if (State().ViewState == ViewCode::MainOnly)
            Application().Quit();
    });

    SharedState& state = State();
    state.ViewState = ViewCode::MainOnly;
    state.history.BuildRecentDraws();
    GenerateRandomSet(application.Random(), state.RandomSet);
    state.TestedNumber = 1;
}

void MainWindow::Paint(Canvas& canvas) const
{
    canvas.DrawPicture(kPictureX, kPictureY, Picture::TitlePicture);
}

void MainWindow::OpenView(int viewCode)
{
    if (State().ViewState != ViewCode::MainOnly)
        return;
    SetMenuItemEnabled(kCommandAbout, false);
    for (int command = kCommandHelpFirst; command <= kCommandHelpLast; ++command)
        SetMenuItemEnabled(command, false);

    AnalyzerApplication& application = Application();
    std::unique_ptr<ViewWindow> view;
    switch (viewCode) {
    case ViewCode::FrequencyAnalyzer: view = std::make_unique<FrequencyAnalyzerView>(application, this); break;
    case ViewCode::RegressionAnalyzer: view = std::make_unique<RegressionAnalyzerView>(application, this); break;
    case ViewCode::ConjunctionAnalyzer: view = std::make_unique<ConjunctionAnalyzerView>(application, this); break;
    case ViewCode::OverdueChart: view = std::make_unique<OverdueChartView>(application, this); break;
    case ViewCode::Patterns: view = std::make_unique<PatternsView>(application, this); break;
    case ViewCode::SkippingHabit: view = std::make_unique<SkippingHabitView>(application, this); break;
    case ViewCode::RandomGenerator: view = std::make_unique<RandomGeneratorView>(application, this); break;
    case ViewCode::FrequencyChartSelector:
    case ViewCode::EntrySelector:
    case ViewCode::TrendGraphSelector:
        view = std::make_unique<DateSelectorView>(application, this, viewCode);
        break;
    default:
        return;
    }
    application.Open(std::move(view));
}
