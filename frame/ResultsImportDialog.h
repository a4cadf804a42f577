#pragma once

#include "history/DrawNumbers.h"
#include "history/ResultsImport.h"

#include <QDialog>

#include <span>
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
// when the file, so read, changes the history.
class ResultsImportDialog final : public QDialog {
public:
    // plan is the file's plan with the held draws kept, which the dialog shows first.
    ResultsImportDialog(std::string name, std::string text, std::span<const DrawNumbers> held, ImportPlan plan,
                        QWidget* parent);

    // The plan of the choices now set; Ready and changing the history when "Import" is enabled.
    const ImportPlan& Plan() const { return m_plan; }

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
    std::string m_text;
    std::span<const DrawNumbers> m_held;
    ImportOptions m_options;
    ImportPlan m_plan;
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
