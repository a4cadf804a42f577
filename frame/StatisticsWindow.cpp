/*
 * Shows one analysis of the draw history over a chosen period as a chart, a written verdict and a
 * sortable table. Refresh is the one path that fills them: it runs the report of the selected row
 * in kAnalyses and hands that same result to all three, so they can't disagree. A new selection,
 * another period or a change in the history each lead to it. The list is filled in the order of
 * kAnalyses, and its row number serves as the index into that array. Copying, saving and printing
 * take a picture of the chart as it stands.
 */
#include "frame/StatisticsWindow.h"

#include "analysis/CombinationCounts.h"
#include "frame/AnalyzerFrame.h"
#include "frame/PictureShortcuts.h"
#include "frame/StatisticsChart.h"
#include "history/Period.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"
#include "windowing/AnalyzerApplication.h"

#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <variant>

namespace {

constexpr int kListedCombinations = 10;
constexpr int kWindowWidth = 960;
constexpr int kWindowHeight = 540;
constexpr int kListWidth = 170;
constexpr int kFiguresWidth = 300;

// One analysis of the window: its report, and which of the report's columns the chart
// draws: the category (one or two columns), what was seen and what a fair draw gives.
struct Analysis {
    std::string_view name;  // the report's name
    std::string_view title; // in the list
    std::string_view axis;  // under the chart
    // A plain function pointer, so an entry can name a report function directly or wrap one that
    // takes other arguments in a lambda without captures.
    ReportTable (*report)(const DrawHistory& history, const ReportScope& scope);
    std::array<int, 2> labelColumns; // -1 for none
    // Both columns index straight into a report row without a bounds check, so they must change
    // together with the report's layout.
    int seenColumn;
    int expectedColumn;
};

// clang-format off
// One row per analysis, its columns as the report lays them out.
const std::array<Analysis, 9> kAnalyses = {{
    {"numbers", "Numbers: hot and cold", "number",
     [](const DrawHistory& history, const ReportScope& scope) { return NumbersReport(history, scope.period); },
     {0, -1}, 1, 3},
    {"balance", "Odd/even and low/high", "odd or low numbers in a draw", BalanceReport, {0, 1}, 2, 3},
    {"sums", "Sums", "sum of the six numbers", SumsReport, {0, -1}, 2, 3},
    {"runs", "Consecutive numbers", "longest run of consecutive numbers", RunsReport, {0, -1}, 1, 2},
    {"groups", "Decades", "numbers of the decade in a draw", GroupsReport, {0, 1}, 2, 3},
    {"repeats", "Repeats", "numbers shared with the draw before", RepeatsReport, {0, -1}, 1, 2},
    {"pairs", "Pairs", "most and least frequent pairs",
     [](const DrawHistory& history, const ReportScope& scope) {
         return CombinationsReport(history, scope, CombinationSize::Pairs, kListedCombinations);
     },
     {1, -1}, 2, 3},
    {"triples", "Triples", "most and least frequent triples",
     [](const DrawHistory& history, const ReportScope& scope) {
         return CombinationsReport(history, scope, CombinationSize::Triples, kListedCombinations);
     },
     {1, -1}, 2, 3},
    {"gaps", "Gaps between drawings", "draws a number sat out", GapsReport, {0, -1}, 1, 2},
}};
// clang-format on

double FigureOf(const ReportCell& cell)
{
    // Whole numbers and fixed-point figures both become a double, the one type the chart draws and
    // the table compares.
    if (const auto* whole = std::get_if<std::int64_t>(&cell))
        return static_cast<double>(*whole);
    if (const auto* figure = std::get_if<FixedPoint>(&cell))
        return figure->value;
    // Text and cells without a value count as 0, which draws a bar of no height. FigureItem tells
    // them from a real 0 through m_isFigure.
    return 0;
}

// A table item that sorts by its figure, not its text, where it holds one.
class FigureItem final : public QTableWidgetItem {
public:
    FigureItem(const ReportCell& cell)
        : QTableWidgetItem(QString::fromStdString(ReportCellText(cell)))
        , m_figure(FigureOf(cell))
        , m_isFigure(!std::holds_alternative<std::string>(cell) && !HoldsNoValue(cell))
    {
        // The editable flag is left out, so the figures can be selected but not typed over.
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (m_isFigure)
            setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    // The table calls this when it sorts. Two figures compare by value, so 9 comes before 10,
    // where their texts would put "10" first. If either side is text or has no value, Qt's own
    // comparison of the displayed content decides.
    bool operator<(const QTableWidgetItem& other) const override
    {
        const auto* figure = dynamic_cast<const FigureItem*>(&other);
        if (m_isFigure && figure != nullptr && figure->m_isFigure)
            return m_figure < figure->m_figure;
        return QTableWidgetItem::operator<(other);
    }

private:
    double m_figure;
    bool m_isFigure;
};

void Fill(QTableWidget& table, const ReportTable& report)
{
    // Sorting must be off while the cells go in: otherwise setting a cell in the sorted column
    // could move its row at once, and the rest of that row's cells would land in another one.
    table.setSortingEnabled(false);
    // Deletes the old items and the headers too, which is why the headers are set again for each
    // report.
    table.clear();
    table.setColumnCount(static_cast<int>(report.columns.size()));
    table.setRowCount(static_cast<int>(report.rows.size()));
    QStringList headers;
    for (const std::string& column : report.columns)
        headers.push_back(QString::fromStdString(column));
    table.setHorizontalHeaderLabels(headers);
    for (std::size_t row = 0; row < report.rows.size(); ++row) {
        // The table takes ownership of each new item. Every row must hold at least as many cells
        // as there are column headings.
        for (std::size_t column = 0; column < report.columns.size(); ++column)
            table.setItem(static_cast<int>(row), static_cast<int>(column), new FigureItem(report.rows[row][column]));
    }
    table.resizeColumnsToContents();
    // Turning sorting on again sorts the new rows at once by the column and direction the header
    // currently shows.
    table.setSortingEnabled(true);
}

std::vector<StatisticsChart::Bar> BarsOf(const Analysis& analysis, const ReportTable& report)
{
    std::vector<StatisticsChart::Bar> bars;
    for (const auto& row : report.rows) {
        QString label;
        // Two label cells are joined with a space, so "a" and "b" become "a b". The -1 must be
        // skipped before the cast, which would turn it into a huge index.
        for (const int column : analysis.labelColumns) {
            if (column >= 0)
                label += (label.isEmpty() ? QString() : QStringLiteral(" "))
                         + QString::fromStdString(ReportCellText(row[static_cast<std::size_t>(column)]));
        }
        bars.push_back({label, FigureOf(row[static_cast<std::size_t>(analysis.seenColumn)]),
                        FigureOf(row[static_cast<std::size_t>(analysis.expectedColumn)])});
    }
    return bars;
}

} // namespace

// The frame is the parent, so it deletes this window along with itself and m_frame stays valid for
// as long as it is used; Qt::Window still makes it a window of its own. The signals are connected
// only after the list and the period box are filled, so filling them triggers no Refresh, and the
// single call at the end draws the first analysis.
StatisticsWindow::StatisticsWindow(AnalyzerFrame& frame)
    : QWidget(&frame, Qt::Window)
    , m_frame(frame)
    , m_analyses(new QListWidget(this))
    , m_period(new QComboBox(this))
    , m_scope(new QLabel(this))
    , m_chart(new StatisticsChart(this))
    , m_verdict(new QLabel(this))
    , m_figures(new QTableWidget(this))
{
    setWindowTitle(QStringLiteral("Statistics"));
    for (const Analysis& analysis : kAnalyses) {
        // Giving the list as parent appends the item to it. The length is passed along because a
        // string_view need not end in a NUL.
        auto* item = new QListWidgetItem(
            QString::fromUtf8(analysis.title.data(), static_cast<int>(analysis.title.size())), m_analyses);
        item->setData(Qt::UserRole, QString::fromUtf8(analysis.name.data(), static_cast<int>(analysis.name.size())));
    }
    m_analyses->setCurrentRow(0);
    // Each entry carries its period's number as data, which Refresh reads back. The first entry
    // added becomes the current one.
    for (const PeriodFacts& period : kPeriods)
        m_period->addItem(QString::fromUtf8(period.words.data(), static_cast<int>(period.words.size())),
                          period.Number());
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_figures->verticalHeader()->hide();
    m_figures->setSelectionBehavior(QAbstractItemView::SelectRows);

    auto* copy = new QPushButton(QStringLiteral("Copy &chart"), this);
    auto* save = new QPushButton(QStringLiteral("&Save chart…"), this);
    // The shortcut letter is R because P already belongs to the period label in the same window.
    auto* print = new QPushButton(QStringLiteral("P&rint chart…"), this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("&Period:"), this));
    // Makes Alt+P on the label move the focus to the period box. It relies on the label being the
    // first item in this layout.
    qobject_cast<QLabel*>(top->itemAt(0)->widget())->setBuddy(m_period);
    top->addWidget(m_period);
    top->addWidget(m_scope, 1);
    top->addWidget(copy);
    top->addWidget(save);
    top->addWidget(print);
    auto* chartSide = new QWidget(this);
    auto* chartLayout = new QVBoxLayout(chartSide);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->addWidget(m_chart, 1);
    chartLayout->addWidget(m_verdict);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_analyses);
    splitter->addWidget(chartSide);
    splitter->addWidget(m_figures);
    // Index 1 is the chart's side, which takes the extra width when the window grows. At the start
    // the three parts get 170, 490 and 300 pixels.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kListWidth, kWindowWidth - kListWidth - kFiguresWidth, kFiguresWidth});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    resize(kWindowWidth, kWindowHeight);

    connect(m_analyses, &QListWidget::currentRowChanged, this, [this] { Refresh(); });
    connect(m_period, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
    connect(copy, &QPushButton::clicked, this, [this] { CopyChart(); });
    connect(save, &QPushButton::clicked, this, [this] { SaveChart(); });
    connect(print, &QPushButton::clicked, this, [this] { PrintChart(); });
    // The frame's Ctrl+P belongs to its own window; here it prints the chart.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, [this] { PrintChart(); });
    // Whatever the change was, the whole report is computed again from the current history. This
    // happens while the window is hidden too, so Open can show it again without refreshing it.
    m_heard = frame.Application().Changes().Listen([this](const HistoryChange&) { Refresh(); });
    Refresh();
}

StatisticsWindow& StatisticsWindow::Open(AnalyzerFrame& frame)
{
    // Keeps it to one window per frame. Closing merely hides it, as the constructor doesn't ask
    // for deletion on close, so a later call finds it again with its analysis and period still
    // chosen.
    auto* window = frame.findChild<StatisticsWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (window == nullptr)
        window = new StatisticsWindow(frame);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

void StatisticsWindow::ChooseAnalysis(std::string_view name)
{
    const auto found = std::find_if(kAnalyses.begin(), kAnalyses.end(),
                                    [name](const Analysis& analysis) { return analysis.name == name; });
    // Selecting the row triggers Refresh through the list's signal, unless that row is already
    // current. "sums" is found at index 2 and selects row 2; an unknown name leaves the selection
    // as it was.
    if (found != kAnalyses.end())
        m_analyses->setCurrentRow(static_cast<int>(found - kAnalyses.begin()));
}

void StatisticsWindow::Refresh()
{
    // The list reports -1 when nothing is selected; the first analysis is shown then.
    const int chosen = std::max(0, m_analyses->currentRow());
    const Analysis& analysis = kAnalyses[static_cast<std::size_t>(chosen)];
    const DrawHistory& history = m_frame.Application().State().history;
    const int period = m_period->currentData().toInt();
    ReportTable report = analysis.report(history, ReportScope::OfPeriod(history, period));
    report.scope.kind = analysis.name;
    m_scope->setText(QString::fromStdString(ReportSpan(report.scope)));
    m_chart->SetBars(QString::fromUtf8(analysis.axis.data(), static_cast<int>(analysis.axis.size())),
                     BarsOf(analysis, report));
    // One line per finding with no newline at the end. Without findings the text is empty, which
    // clears the verdict of the analysis shown before.
    QString verdict;
    for (const ReportFinding& finding : report.findings)
        verdict += (verdict.isEmpty() ? QString() : QStringLiteral("\n")) + QString::fromStdString(finding.meaning);
    m_verdict->setText(verdict);
    Fill(*m_figures, report);
}

void StatisticsWindow::CopyChart() const
{
    // grab paints the chart into a picture at its present size, so a larger window gives a larger
    // image.
    QGuiApplication::clipboard()->setImage(m_chart->grab().toImage());
}

QString StatisticsWindow::ChartCaption() const
{
    // With "Sums" selected the caption reads "Statistics - Sums"; with nothing selected it ends
    // after the dash.
    const QListWidgetItem* chosen = m_analyses->currentItem();
    return QStringLiteral("Statistics - ") + (chosen != nullptr ? chosen->text() : QString());
}

void StatisticsWindow::SaveChart() const
{
    m_frame.Pictures().SaveImage(m_chart->grab().toImage(), ChartCaption());
}

void StatisticsWindow::PrintChart() const
{
    const QString caption = ChartCaption();
    // The title takes the span from the m_scope label, which Refresh sets together with the chart,
    // so the printed period matches the bars. The date is that of printing.
    m_frame.Pictures().PrintImage(m_chart->grab().toImage(), caption,
                                  PictureShortcuts::PrintTitle(caption, m_scope->text(), QDate::currentDate()));
}
