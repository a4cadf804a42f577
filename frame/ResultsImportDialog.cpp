/*
 * Shows what importing one results file would do and lets the user settle how it is read. Each
 * choice, made through a control or by a direct call, is stored in the options; the whole text is
 * then planned again and the summary, the preview rows and the Import button are refilled from the
 * new plan. A change of the history takes the same path, with a notice added. The dialog itself
 * commits nothing: the caller takes the planned change from it after it is accepted.
 */
#include "frame/ResultsImportDialog.h"

#include "history/ResultsDate.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// So many conflicts the summary lists before it counts the rest, so the dialog stays
// within the window's height however many there are.
constexpr std::size_t kListedConflicts = 3;
constexpr int kSummaryWidth = 520;

QString ToQt(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string NumbersText(const DrawNumbers& numbers)
{
    std::string text;
    for (auto number : numbers)
        text += (text.empty() ? "" : "  ") + std::to_string(number);
    return text;
}

// The layout makes the widgets children of the row, so they live and hide with it; the stretch at
// the end keeps them together on the left.
QWidget* Row(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    layout->addStretch();
    return row;
}

} // namespace

ResultsImportDialog::ResultsImportDialog(std::string name, std::string source, std::string text,
                                         HistoryChanges& changes, PlannedImport planned, QWidget* parent)
    : QDialog(parent)
    , m_name(std::move(name))
    , m_source(std::move(source))
    , m_text(std::move(text))
    , m_changes(changes)
    , m_planned(std::move(planned))
{
    setWindowTitle(QStringLiteral("Import Results"));
    // Must match the rule `planned` was made with, or the first choice of columns would also
    // silently change what happens to conflicts.
    m_options.conflicts = ConflictRule::KeepHeld;

    m_summary = new QLabel;
    m_summary->setWordWrap(true);
    m_summary->setFixedWidth(kSummaryWidth);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_preview = new QTableWidget(0, 3);
    m_preview->setHorizontalHeaderLabels({QStringLiteral("Line"), QStringLiteral("Date"), QStringLiteral("Numbers")});
    m_preview->verticalHeader()->hide();
    m_preview->horizontalHeader()->setStretchLastSection(true);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->setColumnWidth(0, 50);
    m_preview->setColumnWidth(1, 200);
    // The row count stays fixed whatever the plan holds; ShowPlan blanks the rows it has no data
    // for, so the table's height can be set once.
    m_preview->setRowCount(static_cast<int>(ImportPlan::kPreviewRows));
    // Rows as tight as the text, so the dialog keeps within the window's height.
    m_preview->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 6);
    const int rowsHeight =
        m_preview->verticalHeader()->defaultSectionSize() * static_cast<int>(ImportPlan::kPreviewRows);
    m_preview->setFixedHeight(rowsHeight + m_preview->horizontalHeader()->sizeHint().height()
                              + 2 * m_preview->frameWidth());
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The columns can be chosen when the file has more than a date and six numbers, or
    // when they fit in more than one way.
    m_dateColumn = new QSpinBox;
    m_numbersColumn = new QSpinBox;
    // At least seven, for a date and six numbers, even when the plan counted fewer fields.
    const int fields = std::max(m_planned.plan.fieldCount, 7);
    m_dateColumn->setRange(1, fields);
    m_numbersColumn->setRange(1, fields);
    // The plan counts columns from 0, the controls from 1: a date at 0 and numbers at 2 to 7 show
    // as 1 and 3, with "to 8" beside them. The values are set before the signals are connected,
    // because ChooseColumns uses widgets that do not exist yet.
    if (m_planned.plan.columns) {
        m_dateFields = m_planned.plan.columns->dateFields;
        m_dateColumn->setValue(m_planned.plan.columns->date + 1);
        m_numbersColumn->setValue(
            *std::min_element(m_planned.plan.columns->numbers.begin(), m_planned.plan.columns->numbers.end()) + 1);
    }
    m_numbersEnd = new QLabel(QStringLiteral("to %1").arg(m_numbersColumn->value() + 5));
    m_columnsRow = Row({new QLabel(QStringLiteral("Date in column")), m_dateColumn,
                        new QLabel(QStringLiteral("  numbers in columns")), m_numbersColumn, m_numbersEnd});
    const bool oneField = m_planned.plan.columns && m_planned.plan.columns->numbersField >= 0;
    // Decided once, from the first plan, and not again in ShowPlan, so the row stays for another
    // try after a choice has settled the columns. Nine fields show it; seven show it only when the
    // columns are unsettled; a plan with a numbersField never does.
    m_columnsRow->setVisible(!oneField
                             && (m_planned.plan.fieldCount > 7 || m_planned.plan.unsettled == Unsettled::Columns));
    connect(m_dateColumn, &QSpinBox::valueChanged, this,
            [this] { ChooseColumns(m_dateColumn->value(), m_numbersColumn->value()); });
    connect(m_numbersColumn, &QSpinBox::valueChanged, this,
            [this] { ChooseColumns(m_dateColumn->value(), m_numbersColumn->value()); });

    m_order = new QComboBox;
    m_order->addItems({QStringLiteral("Choose how they are written"), QStringLiteral("Day first (DD/MM/YYYY)"),
                       QStringLiteral("Month first (MM/DD/YYYY)")});
    m_orderRow = Row({new QLabel(QStringLiteral("Slashed dates:")), m_order});
    m_orderRow->setVisible(m_planned.plan.unsettled == Unsettled::DateOrder);
    connect(m_order, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index 0 is the prompt and not an order, so going back to it leaves the options and the
        // plan as they are.
        if (index > 0)
            ChooseOrder(index == 1 ? DateOrder::DayFirst : DateOrder::MonthFirst);
    });

    auto* conflicts = new QGroupBox(QStringLiteral("Draws you hold with other numbers"));
    m_keep = new QRadioButton(QStringLiteral("Add only the new draws; keep the numbers you hold"));
    m_replace = new QRadioButton(QStringLiteral("Replace the numbers you hold with the file's"));
    m_keep->setChecked(true);
    auto* conflictsLayout = new QVBoxLayout(conflicts);
    conflictsLayout->addWidget(m_keep);
    conflictsLayout->addWidget(m_replace);
    m_conflictsBox = conflicts;
    // One connection is enough: the two buttons exclude each other, so choosing either one toggles
    // m_replace.
    connect(m_replace, &QRadioButton::toggled, this,
            [this](bool replace) { ChooseConflicts(replace ? ConflictRule::Replace : ConflictRule::KeepHeld); });

    auto* buttons = new QDialogButtonBox;
    m_import = buttons->addButton(QStringLiteral("Import"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_import->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(new QLabel(QStringLiteral("The first rows as read:")));
    layout->addWidget(m_preview);
    layout->addWidget(m_columnsRow);
    layout->addWidget(m_orderRow);
    layout->addWidget(m_conflictsBox);
    layout->addWidget(new QLabel(QStringLiteral("Open views close on import, since the history under them changes.")));
    layout->addWidget(buttons);
    // Ties the window to its size hint, so it grows and shrinks as the summary changes length and
    // the conflicts box comes and goes.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ShowPlan();
    // Comes last, since the callback refills the widgets and so needs all of them built.
    m_heard = m_changes.Listen([this](const HistoryChange& change) {
        Replan("The history changed while this dialog was open (" + change.label + ")");
    });
}

// Turns the columns counted from 1 into places counted from 0, the six numbers side by side: (1,
// 3) gives date 0 and numbers 2 to 7. The dialog has no control for dateFields, so the value from
// the first plan is carried over. Once set, the columns stay in the options for every later plan.
void ResultsImportDialog::ChooseColumns(int dateColumn, int firstNumberColumn)
{
    ResultsColumns columns;
    columns.date = dateColumn - 1;
    columns.dateFields = m_dateFields;
    for (std::size_t place = 0; place < columns.numbers.size(); ++place)
        columns.numbers[place] = firstNumberColumn - 1 + static_cast<int>(place);
    m_options.columns = columns;
    {
        // The controls show the choice however it was made, without choosing again.
        const QSignalBlocker dateBlocker(m_dateColumn);
        const QSignalBlocker numbersBlocker(m_numbersColumn);
        m_dateColumn->setValue(dateColumn);
        m_numbersColumn->setValue(firstNumberColumn);
    }
    m_numbersEnd->setText(QStringLiteral("to %1").arg(firstNumberColumn + 5));
    Replan();
}

void ResultsImportDialog::ChooseOrder(DateOrder order)
{
    m_options.dateOrder = order;
    {
        // Without the blocker the combo box would call this method again and the file would be
        // planned twice for one choice.
        const QSignalBlocker blocker(m_order);
        m_order->setCurrentIndex(order == DateOrder::DayFirst ? 1 : order == DateOrder::MonthFirst ? 2 : 0);
    }
    Replan();
}

void ResultsImportDialog::ChooseConflicts(ConflictRule rule)
{
    m_options.conflicts = rule;
    {
        const QSignalBlocker keepBlocker(m_keep);
        const QSignalBlocker replaceBlocker(m_replace);
        (rule == ConflictRule::Replace ? m_replace : m_keep)->setChecked(true);
    }
    Replan();
}

// Plans the kept text from the start with all choices made so far. This overwrites what Plan() and
// Change() refer to, so a caller must ask for them again after a choice or a replan.
void ResultsImportDialog::Replan()
{
    m_planned = m_changes.PlanImport(m_text, m_options, m_source);
    ShowPlan();
}

void ResultsImportDialog::Replan(const std::string& why)
{
    // Set before planning, because ShowPlan puts it in the summary. It is not cleared by later
    // choices; the next change of the history replaces it.
    m_changedNotice = why + ": what the import does now is shown.";
    Replan();
}

void ResultsImportDialog::ShowPlan()
{
    std::string summary = m_name + "\n";
    if (!m_changedNotice.empty())
        summary += m_changedNotice + "\n";
    if (m_planned.plan.outcome == ImportOutcome::Refused) {
        summary += "Cannot be imported so: " + ResultsImport::Summary(m_planned.plan) + ".";
        if (m_planned.plan.unsettled == Unsettled::DateOrder)
            summary += " Say below how the dates are written.";
        else if (m_planned.plan.unsettled == Unsettled::Columns)
            summary += " Choose the columns below.";
    } else {
        summary += ResultsImport::Summary(m_planned.plan, kListedConflicts);
    }
    if (const std::string columns = ResultsImport::ColumnsTaken(m_planned.plan); !columns.empty())
        summary += "\nRead: " + columns + ".";
    m_summary->setText(ToQt(summary));

    // Every row is written, also those past the end of the preview: when a plan with two rows
    // follows one with five, rows three to five must lose their old text. The table deletes the
    // item that setItem replaces.
    for (int row = 0; row < m_preview->rowCount(); ++row) {
        const bool shown = static_cast<std::size_t>(row) < m_planned.plan.preview.size();
        const ResultsRow* read = shown ? &m_planned.plan.preview[static_cast<std::size_t>(row)] : nullptr;
        const std::string cells[3] = {read ? std::to_string(read->line) : "",
                                      read ? ResultsDate::Words(read->index) : "",
                                      read ? NumbersText(read->numbers) : ""};
        for (int column = 0; column < 3; ++column)
            m_preview->setItem(row, column, new QTableWidgetItem(ToQt(cells[column])));
    }
    // The box also stays while Replace is chosen, even if the plan then lists no conflicts;
    // otherwise the user would have no way back to keeping the held numbers.
    m_conflictsBox->setVisible(!m_planned.plan.conflicts.empty() || m_options.conflicts == ConflictRule::Replace);
    // A refused plan, or one that would alter nothing, has no change and leaves the button
    // disabled.
    m_import->setEnabled(m_planned.change.has_value());
}

// Asks isVisibleTo(this) and not isVisible(), which would be false for every part while the dialog
// itself is not on screen; this way the text is the same before the dialog is shown.
std::string ResultsImportDialog::Text() const
{
    std::string text = m_summary->text().toStdString();
    if (m_conflictsBox->isVisibleTo(this))
        text += "\n" + m_keep->text().toStdString() + (m_keep->isChecked() ? " (chosen)" : "") + "\n"
                + m_replace->text().toStdString() + (m_replace->isChecked() ? " (chosen)" : "");
    if (m_orderRow->isVisibleTo(this))
        text += "\nSlashed dates: " + m_order->currentText().toStdString();
    if (m_columnsRow->isVisibleTo(this))
        text += "\nDate in column " + std::to_string(m_dateColumn->value()) + ", numbers from column "
                + std::to_string(m_numbersColumn->value());
    return text;
}
