/*
 * Checks a ticket of six numbers against the draws of a chosen period and shows how many draws
 * matched how many numbers, and which draws matched best. Check does the work: it reads the ticket
 * from the text field, has the reports computed and copies them into the two tables through Fill.
 * Open brings up the frame's one dialog and may put a ticket in first. A successful check is
 * remembered in m_checked, so that a later change of the history repeats it.
 */
#include "frame/CheckNumbersDialog.h"

#include "analysis/TicketCheck.h"
#include "frame/AnalyzerFrame.h"
#include "history/Period.h"
#include "history/TicketText.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/RandomSource.h"
#include "windowing/ViewWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QStringList CountHeaders()
{
    return {QStringLiteral("Matched"), QStringLiteral("Draws"), QStringLiteral("Expected in a fair draw")};
}

QStringList MatchHeaders()
{
    return {QStringLiteral("Date"), QStringLiteral("Matched"), QStringLiteral("Numbers")};
}

// The report's figures as its text form writes them, so the dialog rounds as the
// check command does; figures to the right.
void Fill(QTableWidget& table, const ReportTable& report)
{
    // Cells are placed by position, so a report's columns have to come in the order of the headers
    // the table was made with.
    table.clearContents();
    table.setRowCount(static_cast<int>(report.rows.size()));
    for (std::size_t row = 0; row < report.rows.size(); ++row) {
        for (std::size_t column = 0; column < report.columns.size(); ++column) {
            const QString text = QString::fromStdString(ReportCellText(report.rows[row][column]));
            auto* item = new QTableWidgetItem(text);
            // Leaving out ItemIsEditable makes the cells read-only; they can still be selected.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (!std::holds_alternative<std::string>(report.rows[row][column]))
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces.
            table.setItem(static_cast<int>(row), static_cast<int>(column), item);
        }
    }
    table.resizeColumnsToContents();
}

// A draw's six numbers, the ticket's among them in brackets: "3 [8] 12 [17] [19] [34]".
QString MarkedNumbers(const DrawNumbers& draw, const std::vector<int>& matched)
{
    QStringList numbers;
    for (const int number : draw) {
        const bool isMatched = std::find(matched.begin(), matched.end(), number) != matched.end();
        numbers << (isMatched ? QStringLiteral("[%1]") : QStringLiteral("%1")).arg(number);
    }
    return numbers.join(QLatin1Char(' '));
}

// The headers fix the number of columns and create the header items, which the constructor later
// gives tooltips.
QTableWidget* NewTable(QWidget* parent, const QStringList& headers)
{
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    return table;
}

} // namespace

CheckNumbersDialog::CheckNumbersDialog(AnalyzerFrame& frame)
    : QDialog(&frame)
    , m_frame(frame)
    , m_numbers(new QLineEdit(this))
    , m_period(new QComboBox(this))
    , m_summary(new QLabel(this))
    , m_counts(NewTable(this, CountHeaders()))
    , m_matches(NewTable(this, MatchHeaders()))
{
    setWindowTitle(QStringLiteral("Check Numbers"));
    m_numbers->setPlaceholderText(QStringLiteral("such as 3 12 17 25 31 40"));
    // Each entry carries its period's number as item data, which Check reads back, so neither the
    // wording nor the order of the list matters there.
    for (const PeriodFacts& period : kPeriods)
        m_period->addItem(QString::fromUtf8(period.words.data(), static_cast<int>(period.words.size())),
                          period.Number());
    // The starting choice is looked up by its number and not by its place in the list.
    m_period->setCurrentIndex(m_period->findData(FactsOf(Period::SinceFirstDraw).Number()));
    m_summary->setWordWrap(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Six &numbers, 1 to 44:"), m_numbers);
    form->addRow(QStringLiteral("&Period:"), m_period);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The apply role makes the button box send neither accepted nor rejected, so the dialog stays
    // open after a check.
    QPushButton* check = buttons->addButton(QStringLiteral("&Check"), QDialogButtonBox::ApplyRole);
    check->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_summary);
    layout->addWidget(m_counts);
    layout->addWidget(new QLabel(QStringLiteral("Draws that matched 4 or more numbers:"), this));
    layout->addWidget(m_matches);
    layout->addWidget(buttons);
    m_counts->horizontalHeaderItem(2)->setToolTip(
        QStringLiteral("How many of these draws would match that many numbers on average if every set of six "
                       "numbers were equally likely to be drawn"));
    m_matches->horizontalHeaderItem(2)->setToolTip(
        QStringLiteral("The draw's six numbers, those of the ticket in brackets"));
    resize(440, 480);

    connect(check, &QPushButton::clicked, this, &CheckNumbersDialog::Check);
    connect(m_numbers, &QLineEdit::returnPressed, this, &CheckNumbersDialog::Check);
    // The Close button has the reject role, so a click on it arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    // A dialog without a valid result has nothing to bring up to date. The repeated check reads
    // the ticket and the period as the fields hold them at that moment.
    m_heard = frame.Application().Changes().Listen([this](const HistoryChange&) {
        if (m_checked)
            Check();
    });
}

// The dialog is a direct child of the frame, which is how it is found again. Closing hides it, so
// the next opening shows the ticket last typed.
CheckNumbersDialog& CheckNumbersDialog::Open(AnalyzerFrame& frame)
{
    auto* dialog = frame.findChild<CheckNumbersDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr)
        dialog = new CheckNumbersDialog(frame);
    // Over the random generator the ticket is the set it shows, so that set is checked at once.
    const AnalyzerApplication& application = frame.Application();
    if (application.TopWindow().Descriptor().code == ViewCode::RandomGenerator) {
        // Sorted in a local variable, so the set in the application's state keeps its own order.
        DrawNumbers shown = application.State().RandomSet;
        SortRandomSet(shown);
        // Check reads the ticket from the field, so the text has to be there before the call.
        dialog->Numbers().setText(QString::fromStdString(TicketText::Written(shown)));
        dialog->Check();
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    return *dialog;
}

void CheckNumbersDialog::Check()
{
    const TicketReading ticket = TicketText::Read(m_numbers->text().toStdString());
    // Both tables are emptied, so figures of an earlier ticket do not stand under the new message,
    // and m_checked is cleared, so a history change does not repeat a failed check.
    if (!ticket.problem.empty()) {
        m_checked = false;
        m_summary->setText(QStringLiteral("Not checked: %1.").arg(QString::fromStdString(ticket.problem)));
        m_counts->setRowCount(0);
        m_matches->setRowCount(0);
        return;
    }
    m_checked = true;
    const DrawHistory& history = m_frame.Application().State().history;
    const int period = m_period->currentData().toInt();
    const ReportTable counts = TicketCountsReport(history, ticket.numbers, period);
    m_summary->setText(QStringLiteral("Ticket %1: %2")
                           .arg(QString::fromStdString(TicketText::Written(ticket.numbers)),
                                QString::fromStdString(ReportSpan(counts.scope))));
    Fill(*m_counts, counts);
    Fill(*m_matches, TicketMatchesReport(history, ticket.numbers, period));
    // The report lists the matched numbers; the dialog shows the whole draw with them marked.
    const TicketCheck check = CheckTicket(history, ticket.numbers, counts.scope.firstDraw, counts.scope.lastDraw);
    // Row and match are paired by position, which relies on the report and the check listing the
    // same draws in the same order. The second bound keeps item() from returning null for a row
    // the table does not have.
    for (std::size_t row = 0; row < check.listed.size() && static_cast<int>(row) < m_matches->rowCount(); ++row) {
        const TicketMatch& match = check.listed[row];
        m_matches->item(static_cast<int>(row), 2)
            ->setText(MarkedNumbers(history.ArchiveDraw(match.draw), match.numbers));
    }
    // Measured again, because Fill sized the columns for the matched numbers alone and a whole
    // draw with brackets is wider.
    m_matches->resizeColumnsToContents();
}
