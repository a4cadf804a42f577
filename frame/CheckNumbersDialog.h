#pragma once

#include "history/HistoryChanges.h"

#include <QDialog>

class AnalyzerFrame;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// "Check numbers…": a ticket of six numbers against the draws of a period, every draw
// unless another is chosen; how many draws matched 3, 4, 5 and 6 of its numbers beside
// what a fair draw gives, and the date and numbers of every match of four or more. The
// same figures as the check command, from the running history; a bad ticket is named
// above the tables, which it leaves empty. A change of the history checks the ticket
// shown again, so the figures are always the running history's.
class CheckNumbersDialog final : public QDialog {
    // Its own meta-object, so the frame's search for its one dialog finds no other.
    Q_OBJECT

public:
    explicit CheckNumbersDialog(AnalyzerFrame& frame);

    // The frame's one dialog, made on first use, shown and raised.
    static CheckNumbersDialog& Open(AnalyzerFrame& frame);

    // Checks the ticket typed, in the period chosen.
    void Check();

    QLineEdit& Numbers() const { return *m_numbers; }
    QComboBox& Period() const { return *m_period; }
    QLabel& Summary() const { return *m_summary; }
    QTableWidget& Counts() const { return *m_counts; }
    QTableWidget& Matches() const { return *m_matches; }

private:
    AnalyzerFrame& m_frame;
    // A change of the history checks the shown ticket again.
    HistoryChanges::Token m_heard;
    bool m_checked = false;
    QLineEdit* m_numbers;
    QComboBox* m_period;
    QLabel* m_summary;
    QTableWidget* m_counts;
    QTableWidget* m_matches;
};
