#pragma once

#include "frame/ResultsDrop.h"
#include "history/HistoryChanges.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class AnalyzerFrame;
class DrawFilterModel;
class DrawTableModel;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// Every recorded draw in a table of the desktop's own style, newest first: the draw
// counted from 1, date with its weekday, the six numbers; sorted by any column, filtered
// by numbers and a date range, the history's size (and how many of it are shown while
// filtered) and newest draw above it. It opens no larger than its screen. Selected rows copy as CSV; a double click
// opens the data entry on the draw, where the data entry's own windows correct it. The
// newest draw, and only it, can be removed once confirmed (a draw entered for a day not
// drawn yet); the history stays without gaps and keeps a version of itself first.
class BrowseDrawsWindow final : public QWidget {
public:
    explicit BrowseDrawsWindow(AnalyzerFrame& frame);

    // The frame's asker is a message box; tests answer for the user.
    void SetAsker(ResultsDrop::Asker asker) { m_asker = std::move(asker); }

    // Shows the window with the history as it is now.
    void Open();
    // Fills the table from the running history.
    void Refresh();

    // The filter as the user types it: numbers apart by blanks or commas; a word that
    // is not a number 1..44 is named in the window and filters nothing.
    void SetNumberFilter(const QString& text);
    // The rows shown, in their order: each row's draw index.
    std::vector<int> ShownDraws() const;
    // The selected rows, or the given shown rows, as CSV with a header.
    std::string RowsCsv(const std::vector<int>& shownRows) const;
    void CopySelectedRows() const;
    // What a double click on a shown row does.
    void EditShownRow(int shownRow);
    // "Remove Newest Draw…", offered while the newest draw's row alone is selected.
    void RemoveNewestDraw();
    QPushButton& RemoveButton() const { return *m_remove; }

    QTableView& Table() const { return *m_table; }
    QDateEdit& FromDate() const { return *m_from; }
    QDateEdit& ToDate() const { return *m_to; }
    QLabel& Summary() const { return *m_summary; }
    QLabel& FilterProblem() const { return *m_problem; }

private:
    void DateRangeChanged();
    void ShowSummary();
    void FitScreen();
    void SelectionChanged();

    AnalyzerFrame& m_frame;
    DrawTableModel* m_model = nullptr;
    DrawFilterModel* m_filter = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_problem = nullptr;
    QLineEdit* m_numbers = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QPushButton* m_remove = nullptr;
    ResultsDrop::Asker m_asker;
    HistoryChanges::Token m_heard;
};
