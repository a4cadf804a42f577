/*
 * Drives the statistics window inside a real frame shown offscreen and checks its chart, figures
 * table, verdict and scope against the built-in history. A typical test builds its own
 * RunningFrame, gets the window from StatisticsWindow::Open, picks a period or an analysis, and
 * then reads the widgets back. Saving and printing run through the frame's picture shortcuts,
 * whose choosers RunningFrame declines by default, so those tests put their own chooser in place
 * before asking for a file.
 */
#include "frame/ActionAnswer.h"
#include "frame/PictureShortcuts.h"
#include "frame/RunningFrame.h"
#include "frame/StatisticsChart.h"
#include "frame/StatisticsWindow.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPageSize>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>

namespace {

TEST(StatisticsWindow, OpensOnceFromTheContextMenu)
{
    RunningFrame running;
    EXPECT_EQ(running.frame.findChild<StatisticsWindow*>(), nullptr) << "built before it was first asked for";
    QAction* action = running.frame.ContextMenus().Action("Statistics…");
    ASSERT_NE(action, nullptr);
    action->trigger();
    auto* window = running.frame.findChild<StatisticsWindow*>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    action->trigger();
    // Counted with findChildren because findChild gives a single match and would hide a second
    // window.
    EXPECT_EQ(running.frame.findChildren<StatisticsWindow*>().size(), 1) << "a second trigger made a second window";
}

TEST(StatisticsWindow, ShowsEachAnalysisAsTheReportFiguresIt)
{
    RunningFrame running;
    StatisticsWindow& window = StatisticsWindow::Open(running.frame);
    // The counts and dates below hold for this period only: 104 Saturdays and 104 Wednesdays from
    // 1995-04-08 to 1997-04-02 make 208 draws.
    window.Period().setCurrentIndex(0); // two years
    const struct {
        const char* name;
        std::size_t bars;
        const char* verdictStart;
    } cases[] = {
        {"numbers", 44, "The spread of the 44 numbers' counts of these 208 draws"},
        {"balance", 14, "The odd/even split of these 208 draws"},
        {"sums", 23, "The spread of the sums of these 208 draws"},
        {"runs", 6, "The spread of the longest runs of these 208 draws"},
        {"groups", 35, "The split into decades"},
        {"repeats", 7, "The share of numbers repeated from the draw before"},
        {"pairs", 22, "The most frequent pair, 14 and 37"},
        {"gaps", 0, "The spread of the gaps between drawings of these 208 draws"},
    };
    // One window serves all the rows, so each pass also shows that the bars of the analysis before
    // are gone: "balance" after "numbers" must give 14 bars, not 44 + 14.
    for (const auto& row : cases) {
        window.ChooseAnalysis(row.name);
        // A row with 0 bars leaves the number open; the table must still have as many rows as the
        // chart has bars.
        if (row.bars > 0) {
            EXPECT_EQ(window.Chart().Bars().size(), row.bars) << row.name;
        }
        EXPECT_EQ(static_cast<std::size_t>(window.Figures().rowCount()), window.Chart().Bars().size()) << row.name;
        // rfind from position 0 can match only at the very start, so this is a "starts with" test
        // and the rest of the sentence is free to change.
        EXPECT_EQ(window.Verdict().text().toStdString().rfind(row.verdictStart, 0), 0U)
            << row.name << ": " << window.Verdict().text().toStdString();
        EXPECT_EQ(window.Scope().text().toStdString(), "208 draws, 1995-04-08 to 1997-04-02") << row.name;
    }
}

TEST(StatisticsWindow, TheNumbersTableSortsByItsFigures)
{
    RunningFrame running;
    StatisticsWindow& window = StatisticsWindow::Open(running.frame);
    window.ChooseAnalysis("numbers");
    QTableWidget& table = window.Figures();
    table.sortItems(1, Qt::DescendingOrder); // drawn
    // Starts at row 1 because each row is compared with the one above it; equal counts may stand
    // side by side, hence GE.
    for (int row = 1; row < table.rowCount(); ++row)
        EXPECT_GE(table.item(row - 1, 1)->text().toInt(), table.item(row, 1)->text().toInt()) << "row " << row;
    // A figure sorts as a figure: 9 before 10, not after it as a text.
    table.sortItems(0, Qt::AscendingOrder);
    // Sorted as numbers, row 8 holds 9 and row 9 holds 10. Sorted as texts, 1 would be followed by
    // 10 to 19, which would put 17 and 18 in these rows.
    EXPECT_EQ(table.item(8, 0)->text().toStdString(), "9");
    EXPECT_EQ(table.item(9, 0)->text().toStdString(), "10");
}

TEST(StatisticsWindow, FiguresAgainWhenTheHistoryChanges)
{
    RunningFrame running;
    StatisticsWindow& window = StatisticsWindow::Open(running.frame);
    // Found by the entry's data, not its position; findData gives -1 when no entry carries it, and
    // the scope check below would then fail.
    window.Period().setCurrentIndex(window.Period().findData(6)); // every draw
    window.ChooseAnalysis("balance");
    EXPECT_EQ(window.Scope().text().toStdString(), "217 draws, 1995-03-08 to 1997-04-02");
    // The window is not touched after this commit, so the new scope shows that it follows the
    // history by itself. All six numbers are odd, which puts the draw in the "odd 6" bar.
    EnterDraw(running.frame.Application(), DrawHistory::kNextDrawRow, {1, 3, 5, 7, 9, 11});
    EXPECT_EQ(window.Scope().text().toStdString(), "218 draws, 1995-03-08 to 1997-04-05");
    // Stays 0 when no bar has the label, so a missing bar fails the check as well as an empty one.
    double sixOdd = 0;
    for (const StatisticsChart::Bar& bar : window.Chart().Bars())
        if (bar.label == QStringLiteral("odd 6"))
            sixOdd = bar.seen;
    EXPECT_GE(sixOdd, 1);
}

TEST(StatisticsWindow, TheChartDrawsItsBarsInThePalette)
{
    RunningFrame running;
    StatisticsWindow& window = StatisticsWindow::Open(running.frame);
    window.ChooseAnalysis("balance");
    window.Chart().resize(400, 240);
    const QImage image = window.Chart().grab().toImage();
    const QColor bars = window.Chart().palette().color(QPalette::Highlight);
    // Only exact matches of the highlight colour count, so blended edge pixels are left out; the
    // limit of 1000 is about one percent of 400 x 240 = 96000 pixels.
    int barPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            barPixels += image.pixelColor(x, y) == bars ? 1 : 0;
    EXPECT_GT(barPixels, 1000) << "no bars drawn in the highlight colour";
}

TEST(StatisticsWindow, SavesItsChartAsAWindowsPictureIsSaved)
{
    RunningFrame running;
    ScratchFolder folder;
    QString offered;
    running.frame.Pictures().SetFileChooser([&](QWidget*, const QString& suggested) {
        offered = suggested;
        return QString::fromStdString(folder.Path("chart.png"));
    });
    StatisticsWindow& window = StatisticsWindow::Open(running.frame);
    window.ChooseAnalysis("sums");
    window.SaveChart();
    EXPECT_TRUE(offered.endsWith(QStringLiteral("Statistics - Sums.png"))) << offered.toStdString();
    const QImage saved(QString::fromStdString(folder.Path("chart.png")));
    ASSERT_FALSE(saved.isNull()) << "no picture written";
    // Compared with a fresh grab, not with fixed numbers, so the check holds at whatever scale the
    // test runs.
    EXPECT_EQ(saved.size(), window.Chart().grab().toImage().size());
}

// The chart printed through the frame's print dialog, answered with a PDF file: by its
// button and by Ctrl+P in the window (the frame's own Ctrl+P does not reach it).
TEST(StatisticsWindow, PrintsItsChartAsAWindowsPictureIsPrinted)
{
    const struct {
        const char* way;
        void (*print)(StatisticsWindow& window);
    } ways[] = {
        {"button",
         [](StatisticsWindow& window) {
             // The button is known by its text, mnemonic mark included. If none matches, nothing
             // is printed and the offered name stays empty, which fails below.
             for (QPushButton* button : window.findChildren<QPushButton*>())
                 if (button->text() == QStringLiteral("P&rint chart…"))
                     button->click();
         }},
        {"Ctrl+P",
         [](StatisticsWindow& window) {
             // Qt gives a window's shortcuts only to the active window, so it is made active
             // before the keys are sent.
             QApplication::setActiveWindow(&window);
             QTest::keySequence(&window, QKeySequence::Print);
         }},
    };
    for (const auto& way : ways) {
        // A new frame and folder for each way, so a PDF or an answer left by the button cannot
        // pass for the work of Ctrl+P.
        RunningFrame running;
        ScratchFolder folder;
        const QString pdf = QString::fromStdString(folder.Path("chart.pdf"));
        QString offeredName;
        // Stands in for the print dialog: it notes the document name, turns the output to a PDF
        // file and returns true, as an accepted dialog would.
        running.frame.Pictures().SetPrintChooser([&](QWidget*, QPrinter& printer) {
            offeredName = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(QPageSize::A4));
            return true;
        });
        StatisticsWindow& window = StatisticsWindow::Open(running.frame);
        window.ChooseAnalysis("sums");
        way.print(window);
        EXPECT_EQ(offeredName.toStdString(), "Statistics - Sums") << way.way;
        QFile written(pdf);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << way.way << ": no PDF written";
        EXPECT_EQ(written.read(5).toStdString(), "%PDF-") << way.way;
        EXPECT_EQ(running.frame.Answer().Shown().toStdString(), "Printed " + PictureShortcuts::SavedPlace(pdf))
            << way.way;
    }
}

// The chart's print title names the analysis and the draws it covers.
TEST(StatisticsWindow, ThePrintTitleNamesTheAnalysisAndItsDraws)
{
    // The date is passed in, so the expected weekday does not depend on the day the test runs.
    EXPECT_EQ(PictureShortcuts::PrintTitle(QStringLiteral("Statistics - Sums"),
                                           QStringLiteral("208 draws, 1995-04-08 to 1997-04-02"), QDate(2026, 12, 25))
                  .toStdString(),
              "Statistics - Sums \u2013 208 draws, 1995-04-08 to 1997-04-02 \u2013 printed Friday December 25, 2026");
}

// With LOTTO_STATISTICS_SHOTS set to a folder the window's pictures are kept there to
// be looked at, at the scale QT_SCALE_FACTOR gives.
TEST(StatisticsWindow, KeepsItsPicturesWhereAsked)
{
    RunningFrame running;
    StatisticsWindow& window = StatisticsWindow::Open(running.frame);
    // Without the variable the test just opens the window. The folder has to be there already, as
    // saving a picture creates none.
    if (const char* folder = std::getenv("LOTTO_STATISTICS_SHOTS")) {
        for (const char* name : {"numbers", "balance", "pairs"}) {
            window.ChooseAnalysis(name);
            window.grab().save(QString::fromUtf8(folder) + "/statistics-" + name + ".png");
        }
    }
}

} // namespace
