/*
 * Drives BrowseDrawsWindow inside a running frame: listing, filtering, sorting, copying, opening a
 * draw for entry and removing the newest. Three ways of counting meet here: a draw's index from 0,
 * the number the table shows, which is index + 1, and the row on screen, which depends on filter
 * and sort. ShownDraws gives draw indices in row order, while RowsCsv, EditShownRow and selectRow
 * take rows. Most tests start from BrowseFrame and its 208 draws; the last two use other
 * histories, and the removal also needs a store.
 */
#include "frame/BrowseDrawsWindow.h"
#include "frame/ContextMenu.h"
#include "frame/RunningFrame.h"
#include "history/HistoryFile.h"
#include "storage/HistoryFileStore.h"

#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// A history of 208 draws: draw i holds the numbers from 1 + i % 39 on, so the filter's
// answers can be counted by hand.
DrawHistory Fixture()
{
    std::vector<DrawNumbers> draws;
    for (int index = 0; index < DrawHistory::kRecentRows; ++index) {
        // The first number runs from 1 to 39, so the sixth stays within 44: draw 38 holds 39 to
        // 44, and draw 39 starts at 1 again.
        const auto first = static_cast<std::uint8_t>(1 + index % 39);
        draws.push_back({first, static_cast<std::uint8_t>(first + 1), static_cast<std::uint8_t>(first + 2),
                         static_cast<std::uint8_t>(first + 3), static_cast<std::uint8_t>(first + 4),
                         static_cast<std::uint8_t>(first + 5)});
    }
    return DrawHistory::FromArchive(std::move(draws));
}

struct BrowseFrame : RunningFrame {
    BrowseFrame()
        : RunningFrame(Fixture())
    {
        // The window is opened and its events processed here, so a test begins with a window
        // already on show.
        browser().Open();
        QCoreApplication::processEvents();
    }
    BrowseDrawsWindow& browser() { return frame.Browser(); }
};

TEST(BrowseDraws, ShowsEveryDrawNewestFirstCountedFromOne)
{
    BrowseFrame running;
    EXPECT_TRUE(running.browser().isVisible());
    EXPECT_EQ(running.browser().ShownDraws().size(), 208u);
    EXPECT_EQ(running.browser().ShownDraws().front(), 207);
    EXPECT_EQ(running.browser().Summary().text().toStdString(), "208 draws, the newest on Sat 1997-03-01");
    const QAbstractItemModel& table = *running.browser().Table().model();
    // Newest first, row r shows draw 207 - r, so row 206 is draw 1, counted as 2. Draws fall on
    // Wednesdays and Saturdays from 1995-03-08 on; draw 207 comes 103 weeks and 3 days later, on
    // 1997-03-01.
    const struct {
        int row;
        const char* draw; // as the charts count draws, the first being 1
        const char* date;
    } rows[] = {{0, "208", "Sat 1997-03-01"}, {206, "2", "Sat 1995-03-11"}, {207, "1", "Wed 1995-03-08"}};
    for (const auto& row : rows) {
        EXPECT_EQ(table.index(row.row, 0).data().toString().toStdString(), row.draw) << row.row;
        EXPECT_EQ(table.index(row.row, 1).data().toString().toStdString(), row.date) << row.row;
    }
    // The date fields write a date as the table does.
    EXPECT_EQ(running.browser().ToDate().text().toStdString(), "Sat 1997-03-01");
}

TEST(BrowseDraws, HasACloseButton)
{
    BrowseFrame running;
    QPushButton* close = nullptr;
    for (QPushButton* button : running.browser().findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Close"))
            close = button;
    ASSERT_NE(close, nullptr);
    close->click();
    EXPECT_FALSE(running.browser().isVisible());
}

TEST(BrowseDraws, OpensNoLargerThanItsScreen)
{
    BrowseFrame running;
    BrowseDrawsWindow& browser = running.browser();
    // The window is closed and made too large before it is opened again, so the fitting has to
    // happen in Open. frameGeometry counts the title bar and borders too, which the plain size
    // would miss.
    browser.close();
    browser.resize(20000, 20000); // as a large scale makes it on a small screen
    browser.Open();
    QCoreApplication::processEvents();
    const QRect room = browser.screen()->availableGeometry();
    EXPECT_LE(browser.frameGeometry().width(), room.width());
    EXPECT_LE(browser.frameGeometry().height(), room.height());
    EXPECT_TRUE(room.contains(browser.frameGeometry())) << "its buttons within reach";
}

TEST(BrowseDraws, FiltersByNumbersAndDates)
{
    struct Case {
        const char* name;
        const char* numbers;
        QDate from;             // invalid: the first draw
        QDate to;               // invalid: the newest draw
        std::vector<int> shown; // empty: count only
        std::size_t count;
        bool problem;
        const char* summary;
    };
    // Both end dates count: 1995-03-11, 03-15 and 03-18 are draws 1, 2 and 3. Number 3 lies in
    // draws 0, 1 and 2, which start at 1, 2 and 3. No draw holds both 1 and 7, as six successive
    // numbers span only 5. A word that is not a number from 1 to 44 switches off the number filter
    // and shows the problem label.
    const Case cases[] = {
        // Draws i with i % 39 == 0: 0, 39, 78, 117, 156, 195 hold 1.
        {"OneNumber", "1", {}, {}, {195, 156, 117, 78, 39, 0}, 6, false, "6 of 208 draws shown"},
        // 1 and 6 stand together only where the draw starts at 1.
        {"BothNumbers", "1, 6", {}, {}, {195, 156, 117, 78, 39, 0}, 6, false, "6 of 208 draws shown"},
        {"NeverTogether", "1 7", {}, {}, {}, 0, false, "0 of 208 draws shown"},
        {"DateRange", "", QDate(1995, 3, 11), QDate(1995, 3, 18), {3, 2, 1}, 3, false, "3 of 208 draws shown"},
        {"NumberInRange", "3", QDate(1995, 3, 8), QDate(1995, 3, 15), {2, 1, 0}, 3, false, "3 of 208 draws shown"},
        {"WrongWordFiltersNothing", "45 x", {}, {}, {}, 208, true, "208 draws"},
    };
    for (const Case& testCase : cases) {
        // A new frame for each case, so no filter is left over from the one before.
        BrowseFrame running;
        BrowseDrawsWindow& browser = running.browser();
        browser.SetNumberFilter(QString::fromLatin1(testCase.numbers));
        if (testCase.from.isValid())
            browser.FromDate().setDate(testCase.from);
        if (testCase.to.isValid())
            browser.ToDate().setDate(testCase.to);
        const std::vector<int> shown = browser.ShownDraws();
        EXPECT_EQ(shown.size(), testCase.count) << testCase.name;
        // An empty list stands for two cases, no draw shown and too many to write out; the count
        // above tells them apart.
        if (!testCase.shown.empty()) {
            EXPECT_EQ(shown, testCase.shown) << testCase.name;
        }
        EXPECT_EQ(!browser.FilterProblem().isHidden(), testCase.problem) << testCase.name;
        // The newest date is that of the whole history, even where the filter leaves the newest
        // draw out.
        EXPECT_EQ(browser.Summary().text().toStdString(),
                  std::string(testCase.summary) + ", the newest on Sat 1997-03-01")
            << testCase.name;
    }
}

TEST(BrowseDraws, SortsByAnyColumnByValue)
{
    BrowseFrame running;
    BrowseDrawsWindow& browser = running.browser();
    // Column 0 is the draw, 1 the date and 2 to 7 the six numbers. Sorted as text, draw 99 would
    // come above 208 and a last number of 9 above 44, so the tops checked here tell the two kinds
    // of sorting apart.
    browser.Table().sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(browser.ShownDraws().front(), 207);
    browser.Table().sortByColumn(0, Qt::AscendingOrder);
    EXPECT_EQ(browser.ShownDraws().front(), 0);
    // The last number: draw 38 holds 39..44, the largest; ties keep no order, so only the top is checked.
    browser.Table().sortByColumn(7, Qt::DescendingOrder);
    const int top = browser.ShownDraws().front();
    EXPECT_EQ(top % 39, 38);
    browser.Table().sortByColumn(2, Qt::AscendingOrder);
    EXPECT_EQ(browser.ShownDraws().front() % 39, 0);
}

TEST(BrowseDraws, CopiesRowsAsCsv)
{
    BrowseFrame running;
    BrowseDrawsWindow& browser = running.browser();
    browser.SetNumberFilter(QStringLiteral("1"));
    EXPECT_EQ(browser.RowsCsv({0, 1}),
              "index,date,n1,n2,n3,n4,n5,n6\n"
              "195,1997-01-18,1,2,3,4,5,6\n"
              "156,1996-09-04,1,2,3,4,5,6\n");
    // With the filter on 1 the rows are draws 195, 156, 117, 78, 39 and 0, so row 4 is draw 39, 19
    // weeks and 3 days after 1995-03-08.
    browser.Table().selectRow(4);
    browser.CopySelectedRows();
    // The index the history file gives the draw, counted from 0.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "index,date,n1,n2,n3,n4,n5,n6\n39,1995-07-22,1,2,3,4,5,6\n");
}

TEST(BrowseDraws, DoubleClickOpensTheDataEntryOnTheDraw)
{
    BrowseFrame running;
    running.Click(ButtonId::OverdueChart);
    BrowseDrawsWindow& browser = running.browser();
    browser.SetNumberFilter(QStringLiteral("1"));
    // Row 0 is draw 195 only because of the filter; without it, it would be draw 207. The row has
    // to be mapped back to its draw, or the entry would open on the wrong one.
    browser.EditShownRow(0); // draw 195
    EXPECT_EQ(running.ViewState(), ViewCode::DataEntry);
    EXPECT_EQ(running.State().SelectedDraw, 195);
    EXPECT_EQ(running.State().EntrySet, (DrawNumbers{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(running.frame.windowTitle().toStdString(), "Enter New Data");
}

TEST(BrowseDraws, ADrawBeforeTheNewest208IsNotOpened)
{
    std::vector<DrawNumbers> draws(300, DrawNumbers{1, 2, 3, 4, 5, 6});
    RunningFrame running(DrawHistory::FromArchive(std::move(draws)));
    std::vector<std::string> messages;
    running.frame.SetMessagePresenter(
        [&](MessageKind, const std::string& title, const std::string&) { messages.push_back(title); });
    running.frame.Browser().Open();
    // Row 289 is draw 299 - 289 = 10, while the newest 208 of 300 draws are 92 to 299. The frame
    // answers with a message and keeps its view.
    running.frame.Browser().EditShownRow(289); // draw 10, newest first
    EXPECT_EQ(running.ViewState(), ViewCode::MainOnly);
    EXPECT_EQ(messages, std::vector<std::string>{"Draw not opened"});
}

} // namespace

namespace {

// Only the newest draw can be removed, once confirmed; the removal is saved with a
// version of its own, so the undo brings it back.
TEST(BrowseDraws, RemovesTheNewestDrawOnlyOnceConfirmed)
{
    // Declared in this order so that at the end the frame goes first, then the store it was given,
    // then the folder.
    QTemporaryDir folder;
    HistoryFileStore store(QFile::encodeName(folder.path()).toStdString());
    RunningFrame running;
    running.frame.Application().SetHistoryStore(&store);
    std::vector<std::string> questions;
    // The asker reads this by reference, so one hook serves both rounds: -1 cancels, 0 confirms.
    int answer = -1;
    running.frame.Browser().SetAsker([&](const std::string&, const std::string& text, const std::vector<std::string>&) {
        questions.push_back(text);
        return answer;
    });
    BrowseDrawsWindow& browser = running.frame.Browser();
    browser.Open();
    QCoreApplication::processEvents();
    const auto select = [&browser](int shownRow) {
        browser.Table().clearSelection();
        browser.Table().selectRow(shownRow);
        QCoreApplication::processEvents();
    };
    select(5);
    EXPECT_FALSE(browser.RemoveButton().isEnabled()) << "an older draw cannot be removed";
    select(0);
    ASSERT_TRUE(browser.RemoveButton().isEnabled());

    browser.RemoveButton().click();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("Remove the newest draw, Wednesday April 2, 1997: 15 18 20 41 43 44?"),
              std::string::npos)
        << questions[0];
    EXPECT_EQ(running.State().history.TotalDraws(), 217) << "cancelled";
    // A cancelled question must not even create the history file.
    EXPECT_FALSE(QFile::exists(QFile::decodeName(store.FilePath().c_str())));

    answer = 0;
    browser.RemoveButton().click();
    EXPECT_EQ(running.State().history.TotalDraws(), 216);
    EXPECT_EQ(browser.ShownDraws().size(), 216u);
    // One version for one removal; the cancelled round left none.
    ASSERT_EQ(store.Versions().size(), 1u);
    EXPECT_EQ(store.Versions().front().change, "removal of the newest draw (1997-04-02)");
    EXPECT_TRUE(browser.actions().contains(running.frame.ContextMenus().Action("Undo last change")))
        << "Ctrl+Z, which the question names, works in this window too";
}

} // namespace
