/*
 * Fills a table with the draws of the running history, narrows it by numbers and dates, and hands
 * rows on as CSV, to the data entry or for removal. The model holds the draws, the filter model
 * sits between it and the table, and row numbers passed around here are rows of the filter model,
 * turned into draw indexes through DrawAt. Refresh is the one place that reloads: Open calls it,
 * and so does a history change while the window is visible. Each filter change ends in
 * ShowSummary, which counts what the filter left. Removal goes through the application's plan and
 * commit, and the listener then brings the table up to date.
 */
#include "frame/BrowseDrawsWindow.h"

#include "frame/AnalyzerFrame.h"
#include "frame/ContextMenu.h"
#include "frame/DrawFilterModel.h"
#include "frame/DrawTableModel.h"
#include "frame/WindowKeys.h"
#include "history/DrawCalendar.h"
#include "history/HistoryFile.h"
#include "history/ResultsDate.h"
#include "history/TicketText.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/ViewWindow.h"

#include <QAction>
#include <QClipboard>
#include <QDateEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTableView>

#include <algorithm>
#include <set>

namespace {

// A Wednesday, the date of draw index 0. The two functions below count from it in weeks of two
// draws, Wednesday and Saturday, and have to agree with DrawDateOf, which goes the other way.
const QDate kFirstDrawDate(1995, 3, 8);
constexpr int kRowsMeasured = 40;
constexpr int kRowPadding = 6;
constexpr int kDaysPerWeek = 7;
// Days from a week's Wednesday draw to its Saturday draw.
constexpr int kSaturdayOffset = 3;

// The first draw on or after a date, and the last one on or before it.
int FirstDrawFrom(const QDate& date)
{
    const qint64 days = kFirstDrawDate.daysTo(date);
    // A date before the first draw also starts the range at index 0.
    if (days <= 0)
        return 0;
    const int weeks = static_cast<int>(days / kDaysPerWeek);
    const int rest = static_cast<int>(days % kDaysPerWeek);
    // Rounds up to the next draw. Friday 1995-03-10 is 2 days on: week 0, rest 2, so index 1, the
    // Saturday. Sunday 1995-03-12 is 4 days on, past that Saturday, so index 2, the next week's
    // Wednesday.
    return 2 * weeks + (rest == 0 ? 0 : rest <= kSaturdayOffset ? 1 : 2);
}

int LastDrawUpTo(const QDate& date)
{
    const qint64 days = kFirstDrawDate.daysTo(date);
    // Before the first draw there is none to end on; -1 lies below index 0, so the range comes out
    // empty.
    if (days < 0)
        return -1;
    const int weeks = static_cast<int>(days / kDaysPerWeek);
    const int rest = static_cast<int>(days % kDaysPerWeek);
    // Rounds down to the draw before. Friday 1995-03-10, rest 2, gives index 0, the Wednesday;
    // Saturday 1995-03-18 is 10 days on, week 1 with rest 3, so index 3.
    return 2 * weeks + (rest < kSaturdayOffset ? 0 : 1);
}

QDate DateOf(int index)
{
    const DrawDate date = DrawDateOf(index);
    return {date.year, date.month, date.day};
}

} // namespace

// The frame must already have its application and its context menu, since both are used while this
// window is built. The frame is the Qt parent and so owns the window; Qt::Window still makes it a
// top-level one.
BrowseDrawsWindow::BrowseDrawsWindow(AnalyzerFrame& frame)
    : QWidget(&frame, Qt::Window)
    , m_frame(frame)
    , m_model(new DrawTableModel(frame.Application().State().history, this))
    , m_filter(new DrawFilterModel(*m_model, this))
    , m_table(new QTableView(this))
    , m_summary(new QLabel(this))
    , m_problem(new QLabel(this))
    , m_numbers(new QLineEdit(this))
    , m_from(new QDateEdit(this))
    , m_to(new QDateEdit(this))
    , m_remove(new QPushButton(QStringLiteral("Remove Newest Draw…"), this))
    , m_asker(ResultsDrop::FrameAsker(frame))
{
    setWindowTitle(QStringLiteral("Browse Draws"));
    // The desktop's own style and font: this window is not one of the analyzer's fixed ones.
    setFont(QFont());
    // Set before the selection model is connected further down, because setModel gives the view a
    // new selection model.
    m_table->setModel(m_filter);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(DrawTableModel::kIndexColumn, Qt::DescendingOrder);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    // Rows as high as a line of the desktop's font, so many draws show at once.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + kRowPadding);
    // Column widths from the first rows: every draw's texts are as wide as theirs.
    m_table->horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
    m_numbers->setPlaceholderText(QStringLiteral("e.g. 5 17"));
    m_numbers->setClearButtonEnabled(true);
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        // The table's own style, its English weekday whatever the desktop's language.
        edit->setLocale(QLocale::c());
        edit->setDisplayFormat(QStringLiteral("ddd yyyy-MM-dd"));
    }
    auto* copy = new QPushButton(QStringLiteral("Copy Rows as CSV"), this);
    copy->setToolTip(QStringLiteral("The selected rows, or all shown, as CSV (Ctrl+C)"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_summary, 0, 0, 1, 6);
    // Three pairs of label and field fill columns 0 to 5 of one grid row, which is why the
    // summary, the problem line, the table and the buttons each span six columns.
    const std::pair<const char*, QWidget*> fields[] = {{"&Numbers:", m_numbers}, {"&From:", m_from}, {"&To:", m_to}};
    int column = 0;
    for (const auto& [text, field] : fields) {
        auto* label = new QLabel(QString::fromLatin1(text), this);
        // The buddy makes the label's Alt key move the focus to its field.
        label->setBuddy(field);
        layout->addWidget(label, 1, column++);
        layout->addWidget(field, 1, column++);
    }
    layout->addWidget(m_problem, 2, 0, 1, 6);
    layout->addWidget(m_table, 3, 0, 1, 6);
    layout->setColumnStretch(1, 1); // the numbers' field takes the room the dates leave
    m_remove->setToolTip(QStringLiteral("Select the newest draw to remove it; a version of the history is kept first"));
    // SelectionChanged enables it once the newest draw's row alone is selected.
    m_remove->setEnabled(false);
    // The buttons in a row of their own, so their widths leave the fields' columns alone.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_remove);
    buttons->addWidget(copy);
    auto* closeButton = new QPushButton(QStringLiteral("Close"), this);
    buttons->addWidget(closeButton);
    layout->addLayout(buttons, 4, 0, 1, 6);
    m_problem->hide();
    resize(620, 560);

    connect(m_numbers, &QLineEdit::textChanged, this, &BrowseDrawsWindow::SetNumberFilter);
    connect(m_from, &QDateEdit::dateChanged, this, &BrowseDrawsWindow::DateRangeChanged);
    connect(m_to, &QDateEdit::dateChanged, this, &BrowseDrawsWindow::DateRangeChanged);
    connect(copy, &QPushButton::clicked, this, &BrowseDrawsWindow::CopySelectedRows);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_remove, &QPushButton::clicked, this, &BrowseDrawsWindow::RemoveNewestDraw);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &BrowseDrawsWindow::SelectionChanged);
    auto* copyKey = new QShortcut(QKeySequence::Copy, m_table);
    // Works while the table itself has the focus, so Ctrl+C in the numbers' field still copies the
    // text selected there.
    copyKey->setContext(Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &BrowseDrawsWindow::CopySelectedRows);
    auto* closeKey = new QShortcut(QKeySequence::Close, this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence::Cancel, this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // Its question says Ctrl+Z puts a removed draw back: the key works here too.
    if (QAction* undo = frame.ContextMenus().Action("Undo last change"))
        addAction(undo);
    // The index comes from the filter model, so its row is a shown row and not a draw index;
    // EditShownRow does the conversion.
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { EditShownRow(index.row()); });
    // Hidden, it is filled when it next opens.
    m_heard = frame.Application().Changes().Listen([this](const HistoryChange&) {
        if (isVisible())
            Refresh();
    });
}

void BrowseDrawsWindow::Open()
{
    // Needed at each opening, since changes heard while the window was hidden were passed over.
    Refresh();
    // Done before show(), so that a window too large for the screen is shrunk before it appears.
    FitScreen();
    show();
    raise();
    activateWindow();
}

// Puts the date range back to the whole history, while the number filter stays as typed. A date
// range the user had set is therefore lost when the history changes.
void BrowseDrawsWindow::Refresh()
{
    const DrawHistory& history = m_frame.Application().State().history;
    const int total = history.TotalDraws();
    m_model->Reset();
    m_table->resizeColumnsToContents();
    // Setting range and dates would otherwise run DateRangeChanged several times on half-set
    // fields. The blockers last to the end of the method, so it is called once by hand below.
    const QSignalBlocker blockFrom(m_from);
    const QSignalBlocker blockTo(m_to);
    // The range comes before the date: a date edit holds its date within its range, so the day of
    // a newly added draw could not be set under the old limit.
    m_from->setDateRange(kFirstDrawDate, DateOf(total - 1));
    m_to->setDateRange(kFirstDrawDate, DateOf(total - 1));
    m_from->setDate(kFirstDrawDate);
    m_to->setDate(DateOf(total - 1));
    DateRangeChanged();
    // The newest draw may be another one now, and a model reset drops the selection without a
    // selectionChanged signal, so the remove button is brought up to date by hand.
    SelectionChanged();
}

void BrowseDrawsWindow::SetNumberFilter(const QString& text)
{
    // For a call from code. The nested call finds the field's text equal to its argument, which
    // ends the recursion; the outer call then sets the same filter once more.
    if (m_numbers->text() != text)
        m_numbers->setText(text); // comes back here through textChanged
    std::vector<int> numbers;
    QStringList wrong;
    // Runs of blanks, commas and semicolons separate words, and empty parts are dropped. "5, 17;
    // 50 x" gives 5 and 17 as numbers, with "50, x" named as wrong.
    const QStringList words = text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
    for (const QString& word : words) {
        bool isNumber = false;
        const int number = word.toInt(&isNumber);
        if (isNumber && number >= kLowestNumber && number <= kHighestNumber)
            numbers.push_back(number);
        else
            wrong.append(word);
    }
    m_problem->setVisible(!wrong.isEmpty());
    m_problem->setText(QStringLiteral("Not a number from 1 to 44: %1").arg(wrong.join(QStringLiteral(", "))));
    // The valid numbers apply at once, even when other words are wrong.
    m_filter->SetNumbers(std::move(numbers));
    ShowSummary();
}

void BrowseDrawsWindow::DateRangeChanged()
{
    // With From after To, or no draw between them, the first index exceeds the last: 1995-03-09 to
    // 1995-03-10 gives 1 and 0, a range without draws.
    m_filter->SetIndexRange(FirstDrawFrom(m_from->date()), LastDrawUpTo(m_to->date()));
    ShowSummary();
}

// Must run after the filter has changed, as it counts the filter model's rows. A filter that
// leaves out no draw reads the same as no filter.
void BrowseDrawsWindow::ShowSummary()
{
    const int total = m_frame.Application().State().history.TotalDraws();
    const int shown = m_filter->rowCount();
    const QString newest = DrawTableModel::DateText(total - 1);
    if (shown == total)
        m_summary->setText(QStringLiteral("%1 draws, the newest on %2").arg(total).arg(newest));
    else
        m_summary->setText(QStringLiteral("%1 of %2 draws shown, the newest on %3").arg(shown).arg(total).arg(newest));
}

// At a large scale the window's size would run past a small screen, its buttons out of
// reach: it is held to the room the screen leaves, frame included.
void BrowseDrawsWindow::FitScreen()
{
    // A hidden window has no place of its own yet, so the frame's screen stands in for it.
    const QScreen* at = isVisible() ? screen() : m_frame.screen();
    if (at == nullptr)
        return;
    const QRect room = at->availableGeometry();
    const QSize frameMargins = frameGeometry().size() - size();
    // Each side is limited separately and none grows. The frame's margins are taken off because
    // resize() sets the size without them.
    resize(size().boundedTo(room.size() - frameMargins));
    if (!isVisible())
        return;
    const QRect outer = frameGeometry();
    // QRect's right() is left + width - 1, hence the + 1: in a room from 0 to 1279 a window 700
    // wide may start at 580 at most. The inner max keeps the upper bound from falling below the
    // lower one, which std::clamp requires, when the window is still larger than the room.
    const QPoint inside(std::clamp(outer.left(), room.left(), std::max(room.left(), room.right() - outer.width() + 1)),
                        std::clamp(outer.top(), room.top(), std::max(room.top(), room.bottom() - outer.height() + 1)));
    if (inside != outer.topLeft())
        move(inside);
}

std::vector<int> BrowseDrawsWindow::ShownDraws() const
{
    std::vector<int> draws;
    for (int row = 0; row < m_filter->rowCount(); ++row)
        draws.push_back(m_filter->DrawAt(row));
    return draws;
}

// The index column is the history's own, counted from 0. Rows are written in the order given, and
// each must be a row the filter shows now.
std::string BrowseDrawsWindow::RowsCsv(const std::vector<int>& shownRows) const
{
    const DrawHistory& history = m_frame.Application().State().history;
    std::string csv = "index,date,n1,n2,n3,n4,n5,n6\n";
    for (const int row : shownRows) {
        const int index = m_filter->DrawAt(row);
        csv += std::to_string(index) + ',' + HistoryFile::DateField(index);
        for (const auto number : history.ArchiveDraw(index))
            csv += ',' + std::to_string(number);
        csv += '\n';
    }
    return csv;
}

void BrowseDrawsWindow::CopySelectedRows() const
{
    // The selection lists cells, several for one row. The set keeps each row once and in shown
    // order, whatever order they were clicked in.
    std::set<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    // Nothing selected means all shown rows; if the filter shows none, just the header is copied.
    if (rows.empty()) {
        for (int row = 0; row < m_filter->rowCount(); ++row)
            rows.insert(row);
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(RowsCsv({rows.begin(), rows.end()})));
}

void BrowseDrawsWindow::EditShownRow(int shownRow)
{
    const int index = m_filter->DrawAt(shownRow);
    AnalyzerApplication& application = m_frame.Application();
    SharedState& state = application.State();
    // The data entry reaches the newest 208 draws, as its date selector does.
    const int slot = index - state.history.TotalDraws() + DrawHistory::kNextDrawRow;
    if (slot < 1 || slot > DrawHistory::kRecentRows) {
        m_frame.ShowMessage(MessageKind::Information, "Draw not opened",
                            "The data entry corrects the newest 208 draws; "
                                + QString::fromStdString(DrawDateText(index)).simplified().toStdString()
                                + " lies before them.");
        return;
    }
    // Closes the views down to the first window, where the data entry is opened from. A count that
    // did not drop means a view stayed open; going on would loop forever, so the edit is given up.
    while (application.OpenWindowCount() > 1) {
        const int before = application.OpenWindowCount();
        WindowKeys::CloseTop(application);
        if (application.OpenWindowCount() == before)
            return;
    }
    application.PressButton(ButtonId::EnterData);
    if (application.ViewState() != ViewCode::EntrySelector)
        return;
    // Set between the two button presses: the selector is open by now, and its sub-view has to
    // find the draw in the shared state when it opens.
    state.EntrySlot = slot;
    state.SelectedDraw = index;
    application.PressButton(ButtonId::OpenSubView);
    m_frame.raise();
    m_frame.activateWindow();
}

void BrowseDrawsWindow::SelectionChanged()
{
    const DrawHistory& history = m_frame.Application().State().history;
    std::set<int> draws;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        draws.insert(m_filter->DrawAt(index.row()));
    // Comparing whole sets rules out an empty selection, an older draw and several rows at once. A
    // history already at its minimum size cannot lose a draw.
    m_remove->setEnabled(draws == std::set<int>{history.TotalDraws() - 1}
                         && history.TotalDraws() > DrawHistory::kMinTotalDraws);
}

// Does not look at the selection; the button's enabled state takes care of that.
void BrowseDrawsWindow::RemoveNewestDraw()
{
    AnalyzerApplication& application = m_frame.Application();
    const HistoryChanges& changes = application.Changes();
    // A change that lands while the question is open moves the newest draw: the
    // question is asked again about the draw that is newest now.
    std::string preface;
    for (;;) {
        // Planned before the question and anew in each round, so that Commit can tell whether the
        // history has moved on since the user was asked.
        const PlannedChange planned = changes.PlanRemoval(1);
        if (!planned.change) {
            m_frame.ShowMessage(MessageKind::Information, "Draw not removed", preface + planned.problem);
            return;
        }
        const DrawHistory& history = changes.History();
        const int newest = history.TotalDraws() - 1;
        const std::string question = preface + "Remove the newest draw, " + ResultsDate::Words(newest) + ": "
            + TicketText::Written(history.ArchiveDraw(newest))
            + "?\n\nA version of the history is kept first, so \"Undo last change\" (Ctrl+Z) puts it back. Open "
              "views close, since the history under them changes.";
        // Answer 0 is the first button, "Remove"; another answer leaves the history as it is. The
        // views are asked about after that, so a user who declines is not questioned about unsaved
        // work.
        if (m_asker("Remove newest draw", question, {"Remove"}) != 0
            || !m_frame.MayCloseViews(m_asker, "Remove newest draw"))
            return;
        // A stale plan leads to another round; any other outcome, success or failure, ends here.
        if (application.Commit(*planned.change, "The draw was not removed").outcome != CommitOutcome::Stale)
            return;
        preface = "The history changed while the question was open.\n\n";
    }
}
