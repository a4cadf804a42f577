#pragma once

#include "history/HistoryChanges.h"
#include "history/ResultsImport.h"

#include <QDialog>

#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;
class QWidget;

// The import of one results file into the running history: the file's summary and the
// columns read, its first rows as read (date and six numbers), and the choices the file
// leaves open: which columns hold the date and the numbers, the order of day and month
// in slashed dates, and what becomes of draws held with other numbers, where adding only
// the new draws is the default. Every choice reads the file again at once, so the
// summary and the rows always show what "Import" would do; "Import" is offered only
// when the file, so read, changes the history. A change of the history while the
// dialog is open (another import, an undo) plans the import again on the history as
// it is now, and the dialog says so.
class ResultsImportDialog final : public QDialog {
public:
    // `planned` is the file's plan with the held draws kept, which the dialog shows
    // first; `source` is the file's path, which names the change (HistoryChanges::PlanImport).
    ResultsImportDialog(std::string name, std::string source, std::string text, HistoryChanges& changes,
                        PlannedImport planned, QWidget* parent);

    // The plan of the choices now set; Ready and changing the history when "Import" is enabled.
    const ImportPlan& Plan() const { return m_planned.plan; }
    // The change "Import" commits, planned on the history as it is now; none when the
    // file, so read, does not change it.
    const std::optional<HistoryChange>& Change() const { return m_planned.change; }
    // Plans the import again on the history as it is now (it changed: `why` says how).
    void Replan(const std::string& why);

    // What the dialog says, the summary and the choices shown, as a test reads it.
    std::string Text() const;

    // The choices, as the user makes them.
    void ChooseColumns(int dateColumn, int firstNumberColumn); // counted from 1
    void ChooseOrder(DateOrder order);
    void ChooseConflicts(ConflictRule rule);

    QPushButton* ImportButton() const { return m_import; }

private:
    void Replan();
    void ShowPlan();

    std::string m_name;
    std::string m_source;
    std::string m_text;
    HistoryChanges& m_changes;
    HistoryChanges::Token m_heard;
    ImportOptions m_options;
    PlannedImport m_planned;
    std::string m_changedNotice;
    int m_dateFields = 1;

    QLabel* m_summary = nullptr;
    QTableWidget* m_preview = nullptr;
    QWidget* m_columnsRow = nullptr;
    QSpinBox* m_dateColumn = nullptr;
    QSpinBox* m_numbersColumn = nullptr;
    QLabel* m_numbersEnd = nullptr;
    QWidget* m_orderRow = nullptr;
    QComboBox* m_order = nullptr;
    QWidget* m_conflictsBox = nullptr;
    QRadioButton* m_keep = nullptr;
    QRadioButton* m_replace = nullptr;
    QPushButton* m_import = nullptr;
};
