/*
 * Derives what the top window shows from the application's current state, as a report or as a few
 * words. Text and Copy both start from Report, so they agree on which windows have figures; Scope
 * goes its own way, by the view code. Nothing is kept between calls, so each answer holds for the
 * state at that moment.
 */
#include "frame/WindowFigures.h"

#include "history/DrawCalendar.h"
#include "history/Period.h"
#include "reports/ReportFormats.h"
#include "views/WindowReports.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/ViewWindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

std::string NumberWords(int number)
{
    return "Number " + std::to_string(number);
}

} // namespace

std::optional<ReportTable> WindowFigures::Report(const AnalyzerApplication& application)
{
    const SharedState& state = application.State();
    return WindowReports::Of(application.TopWindow().Descriptor(), state.history,
                             {state.TimePeriod, state.TestedNumber, state.SelectedDraw});
}

std::string WindowFigures::Text(const AnalyzerApplication& application)
{
    const std::optional<ReportTable> report = Report(application);
    return report ? WriteReport(*report, ReportFormat::Text) : std::string();
}

void WindowFigures::Copy(const AnalyzerApplication& application)
{
    const std::optional<ReportTable> report = Report(application);
    if (!report)
        return;
    // Made only once there is a report, so a window without figures leaves the clipboard's
    // contents alone; setMimeData takes ownership, so nothing is deleted here.
    auto* figures = new QMimeData;
    figures->setText(QString::fromStdString(WriteReport(*report, ReportFormat::Text)));
    figures->setData(QStringLiteral("text/csv"), QByteArray::fromStdString(WriteReport(*report, ReportFormat::Csv)));
    QGuiApplication::clipboard()->setMimeData(figures);
}

std::string WindowFigures::Scope(const AnalyzerApplication& application)
{
    const SharedState& state = application.State();
    std::string period(PeriodNumbered(state.TimePeriod).words);
    std::string number = NumberWords(state.TestedNumber);
    std::string date = DrawDateText(state.SelectedDraw);
    switch (application.ViewState()) {
    case ViewCode::FrequencyAnalyzer: return period;
    case ViewCode::RegressionAnalyzer: return number;
    case ViewCode::ConjunctionAnalyzer: return number + ", " + period;
    // Follows the end of the history, not the selected draw: draws count from 0, so 217 of them
    // give index 216, Wednesday April 2, 1997.
    case ViewCode::OverdueChart: return "up to " + DrawDateText(state.history.TotalDraws() - 1);
    case ViewCode::Patterns: return number + " indicated";
    case ViewCode::SkippingHabit: return number + ", " + period;
    case ViewCode::FrequencyChartSelector:
    case ViewCode::TrendGraphSelector:
    case ViewCode::EntrySelector:
    case ViewCode::DataEntry: return date;
    // The selected draw closes the range here; for the trend graph it opens it.
    case ViewCode::FrequencyChart: return "up to " + date;
    case ViewCode::TrendGraph: return number + " from " + date;
    default: return {};
    }
}
