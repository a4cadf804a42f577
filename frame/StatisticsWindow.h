#pragma once

#include "history/HistoryChanges.h"

#include <QWidget>

#include <string_view>

class AnalyzerFrame;
class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;
class StatisticsChart;

// "Statistics…": every statistic beside what a fair draw gives, in the desktop's own
// style. The analyses are listed at the left; for the one chosen, over the period chosen
// above, a chart of what the draws gave against a fair draw, the sentence of its test
// under it and its table of figures beside it, the same figures as the report command
// writes, sortable by any column (the numbers' table is the hot and cold table). It
// figures again when the history changes.
class StatisticsWindow final : public QWidget {
    // The frame finds its one window by its type.
    Q_OBJECT

public:
    explicit StatisticsWindow(AnalyzerFrame& frame);

    // The frame's one window, made on first use, shown and raised.
    static StatisticsWindow& Open(AnalyzerFrame& frame);

    // Figures the chosen analysis over the chosen period from the running history.
    void Refresh();
    // Chooses an analysis by its report's name ("balance") and figures it.
    void ChooseAnalysis(std::string_view name);
    // Puts the chart on the clipboard as a picture.
    void CopyChart() const;
    // Saves the chart as PNG where the frame's file dialog says, as a window's picture is.
    void SaveChart() const;
    // Prints the chart through the frame's print dialog, as a window's picture is.
    void PrintChart() const;

    QListWidget& Analyses() const { return *m_analyses; }
    QComboBox& Period() const { return *m_period; }
    StatisticsChart& Chart() const { return *m_chart; }
    QLabel& Scope() const { return *m_scope; }
    QLabel& Verdict() const { return *m_verdict; }
    QTableWidget& Figures() const { return *m_figures; }

private:
    // "Statistics - Sums": what the chart is offered and printed under.
    QString ChartCaption() const;

    AnalyzerFrame& m_frame;
    HistoryChanges::Token m_heard;
    QListWidget* m_analyses;
    QComboBox* m_period;
    QLabel* m_scope;
    StatisticsChart* m_chart;
    QLabel* m_verdict;
    QTableWidget* m_figures;
};
