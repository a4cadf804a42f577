/*
 * Drops results files on a running frame and follows them through the import dialog into the
 * history in memory and the history file on disk. DropFixture joins the parts: it gives the frame
 * a store in a temporary folder, answers the dialog from a queue and records questions and
 * messages. A test fills the queue before it drops, because the dialog is answered while the drop
 * is being handled. The expected counts rest on the built-in history of 217 draws, whose last,
 * index 216, is April 2, 1997; the next draw, index 217, falls on April 5.
 */
#include "frame/ResultsDrop.h"
#include "frame/ResultsImportDialog.h"
#include "frame/RunningFrame.h"
#include "history/HistoryFile.h"
#include "history/ResultsDate.h"
#include "storage/HistoryFileStore.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <string>
#include <vector>

namespace {

// What a test does in the import dialog before it closes it: true for "Import".
using Answer = std::function<bool(ResultsImportDialog&)>;

// Nothing is clicked: the answer is yes only if the Import button could be pressed, so a plan the
// dialog does not allow ends like a cancel.
bool Accept(ResultsImportDialog& dialog)
{
    return dialog.ImportButton()->isEnabled();
}

// The choice is made before the button is read, since a choice may change whether importing is
// allowed.
Answer Replace()
{
    return [](ResultsImportDialog& dialog) {
        dialog.ChooseConflicts(ConflictRule::Replace);
        return Accept(dialog);
    };
}

// The order is captured by value because the answer runs long after this call has returned.
Answer Order(DateOrder order)
{
    return [order](ResultsImportDialog& dialog) {
        dialog.ChooseOrder(order);
        return Accept(dialog);
    };
}

// The real frame saving into a folder of its own, with the import dialog's texts and the
// messages it would show recorded, and the dialogs answered in turn as told (Cancel when
// no answer is left).
struct DropFixture {
    DropFixture()
        : store(QFile::encodeName(folder.path()).toStdString())
    {
        // The frame is handed the address of a member, so the fixture must stay in place and the
        // store must outlive the frame; the order of the members below sees to that.
        running.frame.Application().SetHistoryStore(&store);
        running.frame.SetMessagePresenter([this](MessageKind, const std::string& title, const std::string& text) {
            messages.push_back(title + ": " + text);
        });
        // Replaces showing the dialog: the dialog is built and filled in, but its return value
        // comes from the next queued answer.
        running.frame.Drop().SetDialogRunner([this](ResultsImportDialog& dialog) {
            questions.push_back(dialog.Text());
            EXPECT_EQ(questions.back().find("--"), std::string::npos) << "command-line advice: " << questions.back();
            // With an empty queue the question is still recorded, but nothing is added to the
            // answered texts. Tests that look at those texts therefore check their count first.
            if (answers.empty())
                return false;
            // The answer is copied out before it is erased, because erasing destroys the stored
            // function that is about to be called.
            const Answer answer = answers.front();
            answers.erase(answers.begin());
            const bool accepted = answer(dialog);
            // Read again after the answer has run, so that this text shows the effect of its
            // choices, while the one in questions shows the dialog as it opened.
            answered.push_back(dialog.Text());
            return accepted;
        });
    }

    // Writes the bytes as given, with no translation of line ends, and by length, so that NUL
    // bytes and lone carriage returns reach the reader. The file is closed on return and thus
    // complete before it is dropped.
    QString Write(const char* name, const std::string& text) const
    {
        QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    // The caller owns the returned object; both callers put it into a unique_ptr at once.
    static QMimeData* Files(const QStringList& paths)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (const QString& path : paths)
            urls.push_back(QUrl::fromLocalFile(path));
        data->setUrls(urls);
        return data;
    }

    bool DragEnters(const QStringList& paths)
    {
        // The event only points to the data and does not own it, so the data is declared first and
        // outlives the event.
        const std::unique_ptr<QMimeData> data(Files(paths));
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&running.frame, &enter);
        // sendEvent returns once the frame has handled the event, so the verdict can be read
        // straight away.
        return enter.isAccepted();
    }

    // A drag that enters the frame, then the drop, as the window system sends them.
    void Drop(const QString& path)
    {
        const std::unique_ptr<QMimeData> data(Files({path}));
        QDragEnterEvent enter(QPoint(300, 200), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&running.frame, &enter);
        QDropEvent drop(QPointF(300, 200), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&running.frame, &drop);
        // Runs whatever the drop has left in the event queue, so that a test sees the finished
        // state when Drop returns.
        QCoreApplication::processEvents();
    }

    int TotalDraws() { return running.State().history.TotalDraws(); }

    // Members are built in this order and destroyed in reverse. The store needs the folder's path
    // when it is built, and the frame uses the store, so it has to go before the store does.
    QTemporaryDir folder;
    HistoryFileStore store;
    RunningFrame running;
    // Used up from the front, one for each dialog that opens.
    std::vector<Answer> answers;
    std::vector<std::string> questions;
    std::vector<std::string> answered; // the dialog's text once the answer made its choices
    std::vector<std::string> messages;
};

// The first row repeats held draw 216. The second is new and has its numbers in falling order, so
// the tests can see them stored sorted, as 3 12 17 25 31 40.
const std::string kResults = "date,n1,n2,n3,n4,n5,n6\n1997-04-02,15,18,20,41,43,44\n1997-04-05,40,31,25,17,12,3\n";

// Drops the same file three times: first cancelled, then confirmed, then with nothing left to add.
// Each step relies on the state the one before has left.
TEST(ResultsDrop, ShowsTheSummaryAndImportsOnlyOnceConfirmed)
{
    DropFixture fixture;
    fixture.running.Click(ButtonId::EnterData);
    const QString path = fixture.Write("results.csv", kResults);

    fixture.Drop(path);
    ASSERT_EQ(fixture.questions.size(), 1u);
    EXPECT_NE(fixture.questions[0].find("2 rows: 1 already held, 1 new up to Saturday April 5, 1997, 0 conflicting"),
              std::string::npos)
        << fixture.questions[0];
    // No answer was queued, so the first drop is a cancel: history, history file and open windows
    // must all be as before.
    EXPECT_EQ(fixture.TotalDraws(), 217) << "imported without the confirmation";
    EXPECT_FALSE(QFile::exists(QFile::decodeName(fixture.store.FilePath().c_str())));
    // The main window and the data entry window opened above.
    EXPECT_EQ(fixture.running.frame.Application().OpenWindowCount(), 2);

    fixture.answers = {Accept};
    fixture.Drop(path);
    ASSERT_EQ(fixture.questions.size(), 2u);
    EXPECT_TRUE(fixture.messages.empty()) << fixture.messages.front();
    // 217 held draws and the one new row make 218, and the new draw takes index 217.
    ASSERT_EQ(fixture.TotalDraws(), 218);
    EXPECT_EQ(fixture.running.State().history.ArchiveDraw(217), (DrawNumbers{3, 12, 17, 25, 31, 40}));
    EXPECT_EQ(fixture.running.frame.Application().OpenWindowCount(), 1) << "a view of the old history stayed open";
    // Compares what the frame holds with a fresh paint of the same state, so a picture left over
    // from the old history would be noticed.
    EXPECT_EQ(fixture.running.frame.BackingImage(), fixture.running.FreshPaint());
    QFile saved(QFile::decodeName(fixture.store.FilePath().c_str()));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The line ends on both sides make the whole line match: index, date and the sorted numbers.
    EXPECT_TRUE(saved.readAll().contains("\n217 1997-04-05 3 12 17 25 31 40\n"));
    ASSERT_EQ(fixture.store.Versions().size(), 1u);
    EXPECT_EQ(fixture.store.Versions().front().change, "import of results.csv");

    // Both rows are held by now, so the dialog is skipped and a message is shown in its place.
    fixture.Drop(path);
    EXPECT_EQ(fixture.questions.size(), 2u) << "asked again with nothing to import";
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_NE(fixture.messages[0].find("Nothing to import"), std::string::npos) << fixture.messages[0];
}

TEST(ResultsDrop, EveryRowCountsWhateverItsLineEnds)
{
    DropFixture fixture;
    fixture.answers = {Accept};
    // The first row ends in a lone CR, the second in LF, followed by an empty line ended by CR LF,
    // and the last in CR again. The empty line is not counted as a row, so 3 rows bring 217 draws
    // to 220.
    fixture.Drop(fixture.Write("cr.csv",
                               "1997-04-05,3,12,17,25,31,40\r1997-04-09,1,2,3,4,5,6\n\r\n"
                               "1997-04-12,1,2,3,4,5,7\r"));
    ASSERT_EQ(fixture.questions.size(), 1u);
    EXPECT_NE(fixture.questions[0].find("3 rows: 0 already held, 3 new up to Saturday April 12, 1997"),
              std::string::npos)
        << fixture.questions[0];
    EXPECT_EQ(fixture.TotalDraws(), 220);
}

TEST(ResultsDrop, ConflictsKeepTheHeldDrawsUnlessReplacingIsChosen)
{
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        DrawNumbers draw216; // held: 15 18 20 41 43 44
        int totalDraws;
    };
    // The file holds one row that contradicts draw 216 and one for the new draw 217. Both accepted
    // cases therefore end at 218 and differ only in draw 216, while cancelling leaves both the
    // draw and the count alone.
    const Case cases[] = {
        {"the default adds only the new draw", {Accept}, {15, 18, 20, 41, 43, 44}, 218},
        {"replacing, once chosen", {Replace()}, {1, 2, 3, 4, 5, 6}, 218},
        {"cancelled", {}, {15, 18, 20, 41, 43, 44}, 217},
    };
    for (const auto& c : cases) {
        DropFixture fixture;
        fixture.answers = c.answers;
        fixture.Drop(fixture.Write("conflict.csv", "1997-04-02,1,2,3,4,5,6\n1997-04-05,3,12,17,25,31,40\n"));
        ASSERT_EQ(fixture.questions.size(), 1u) << c.name;
        // This text was recorded before the answer ran, so it shows the default choice in each
        // case, even where the answer then picks replacing.
        EXPECT_NE(fixture.questions[0].find("Add only the new draws; keep the numbers you hold (chosen)"),
                  std::string::npos)
            << c.name << ": " << fixture.questions[0];
        EXPECT_EQ(fixture.running.State().history.ArchiveDraw(216), c.draw216) << c.name;
        EXPECT_EQ(fixture.TotalDraws(), c.totalDraws) << c.name;
        EXPECT_TRUE(fixture.messages.empty()) << c.name << ": " << fixture.messages.front();
    }
}

// Every held draw given with other numbers, then one new draw.
std::string ManyConflicts()
{
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    std::string text;
    for (int index = 0; index < builtIn.TotalDraws(); ++index) {
        // A held draw that happened to be 1 to 6 would agree with the file and not conflict, so
        // that row gets a 7 at its end.
        const bool same = builtIn.ArchiveDraw(index) == DrawNumbers{1, 2, 3, 4, 5, 6};
        // The date is quoted so that a comma inside it, as in "March 8, 1995", does not split it
        // into two fields.
        text += "\"" + ResultsDate::Words(index) + "\"," + (same ? "1,2,3,4,5,7\n" : "1,2,3,4,5,6\n");
    }
    return text + "\"" + ResultsDate::Words(builtIn.TotalDraws()) + "\",3,12,17,25,31,40\n";
}

// The first three conflicts are listed and the other 217 - 3 = 214 only counted, which keeps the
// question short.
TEST(ResultsDrop, ManyConflictsListAFewAndCountTheRest)
{
    DropFixture fixture;
    fixture.Drop(fixture.Write("conflicts.csv", ManyConflicts()));
    ASSERT_EQ(fixture.questions.size(), 1u);
    const std::string& question = fixture.questions[0];
    EXPECT_NE(
        question.find(
            "217 conflicting, the held numbers kept:\n  line 1, Wednesday March 8, 1995: 1 2 3 4 5 6 in the file, "),
        std::string::npos)
        << question;
    EXPECT_NE(question.find("\n  and 214 more"), std::string::npos) << question;
}

TEST(ResultsDrop, EnterOnTheConflictQuestionKeepsTheHeldDraws)
{
    DropFixture fixture;
    // The frame's own question, answered with Enter as a hurried user would.
    fixture.running.frame.Drop().SetDialogRunner(
        [](ResultsImportDialog& dialog) { return dialog.exec() == QDialog::Accepted; });
    int height = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&height, &answer] {
        // The timer fires every 10 milliseconds and does nothing until the dialog is up.
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr)
            return;
        // Stopped before the key is sent, so that no second Enter follows.
        answer.stop();
        // Measured while the dialog is open, since the drop returns only after it has closed.
        height = box->sizeHint().height();
        // With IMP_GRAB set to a file name, the open dialog is saved there as a picture to look
        // at.
        if (qEnvironmentVariableIsSet("IMP_GRAB"))
            box->grab().save(qEnvironmentVariable("IMP_GRAB"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(10);
    fixture.Drop(fixture.Write("conflicts.csv", ManyConflicts()));
    // If no dialog ever opened, the timer is still running here and the height is still 0, which
    // fails the next check.
    answer.stop();
    EXPECT_GT(height, 0);
    EXPECT_LE(height, fixture.running.frame.height()) << "the question grew taller than the window";
    // Enter accepts the default choice: the one new draw is added, giving 218, and draw 0 keeps
    // its numbers despite the conflicting row.
    EXPECT_EQ(fixture.TotalDraws(), 218);
    EXPECT_EQ(fixture.running.State().history.ArchiveDraw(0), (DrawNumbers{6, 8, 17, 19, 34, 41}));
}

TEST(ResultsDrop, AFaultyFileIsReportedAndChangesNothing)
{
    struct Case {
        const char* name;
        std::string text; // empty: the path is the folder itself
        std::string message;
    };
    // The gap case starts at April 9 although the next draw due is April 5. The text with NUL
    // bytes is built with its length, 10, because a plain literal would end at the first NUL.
    const Case cases[] = {
        {"a number out of range", "1997-04-05,3,12,17,25,31,45\n", "line 1: the number 45 lies outside 1..44"},
        {"a gap", "1997-04-09,3,12,17,25,31,40\n",
         "would be missing: import a file that reaches back to Saturday April 5, 1997"},
        {"not text", std::string("\x89PNG\r\n\x1a\n\0\0", 10), "the file is not text"},
        {"a quoted field never closed",
         "1997-04-05,3,12,17,25,31,40\r\"1997-04-09,1,2,3,4,5,6\r1997-04-12,1,2,3,4,5,7\r",
         "a quoted field opened on line 2 is never closed"},
        {"a bad row after CR-only line ends", "1997-04-05,3,12,17,25,31,40\r1997-04-09,1,2,3,4,5,45\r",
         "line 2: the number 45 lies outside 1..44"},
        {"a folder", "", "it is a folder"},
    };
    for (const auto& c : cases) {
        DropFixture fixture;
        // An answer that would import is queued, so if a dialog did open for a faulty file, the
        // unchanged count and the missing history file would no longer hold.
        fixture.answers = {Accept};
        const QString path = c.text.empty() ? fixture.folder.path() : fixture.Write("bad.csv", c.text);
        fixture.Drop(path);
        EXPECT_TRUE(fixture.questions.empty()) << c.name;
        ASSERT_EQ(fixture.messages.size(), 1u) << c.name;
        EXPECT_NE(fixture.messages[0].find(c.message), std::string::npos) << c.name << ": " << fixture.messages[0];
        EXPECT_EQ(fixture.TotalDraws(), 217) << c.name;
        EXPECT_FALSE(QFile::exists(QFile::decodeName(fixture.store.FilePath().c_str()))) << c.name;
    }
}

TEST(ResultsDrop, AsksHowSlashedDatesAreWrittenWhenNoDateSettlesIt)
{
    struct Case {
        const char* name;
        std::vector<Answer> answers;
        std::string shown; // what the dialog says once the order is chosen
    };
    // 03/12/1997 is March 12, a held draw, month first; December 3, after a gap, day first.
    const Case cases[] = {
        {"month first", {Order(DateOrder::MonthFirst)}, "1 row: 1 already held, 0 new"},
        {"day first",
         {Order(DateOrder::DayFirst)},
         "would be missing: import a file that reaches back to Saturday April 5, 1997"},
        {"the order shown once chosen", {Order(DateOrder::DayFirst)}, "Slashed dates: Day first (DD/MM/YYYY)"},
        {"cancelled", {}, ""},
    };
    // None of these cases may change the history: month first finds only a held draw, day first
    // leaves a gap, and the last is cancelled. The gap appears in the dialog's text and not as a
    // message, because the order is chosen while the dialog is open.
    for (const auto& c : cases) {
        DropFixture fixture;
        fixture.answers = c.answers;
        fixture.Drop(fixture.Write("slashed.csv", "03/12/1997,5,17,21,24,25,30\n"));
        ASSERT_EQ(fixture.questions.size(), 1u) << c.name;
        EXPECT_NE(fixture.questions[0].find("may be day/month or month/day"), std::string::npos) << c.name;
        EXPECT_NE(fixture.questions[0].find("Slashed dates: Choose how they are written"), std::string::npos) << c.name;
        EXPECT_EQ(fixture.TotalDraws(), 217) << c.name;
        EXPECT_TRUE(fixture.messages.empty()) << c.name << ": " << fixture.messages.front();
        // The cancelled case has no answer and so no text after a choice to check.
        if (!c.shown.empty()) {
            ASSERT_EQ(fixture.answered.size(), 1u) << c.name;
            EXPECT_NE(fixture.answered[0].find(c.shown), std::string::npos) << c.name << ": " << fixture.answered[0];
        }
    }
}

TEST(ResultsDrop, ColumnsThatFitTwoWaysAreChosenInTheDialog)
{
    DropFixture fixture;
    // The choice names the date's column and the first of the six number columns: 8 and 1, which
    // leaves out the 9 and the 7 in column 7.
    fixture.answers = {[](ResultsImportDialog& dialog) {
        EXPECT_FALSE(dialog.ImportButton()->isEnabled()) << "offered before the columns were chosen";
        dialog.ChooseColumns(8, 1);
        return Accept(dialog);
    }};
    // In the first row 3 to 40 in columns 1 to 6 and 12 to 9 in columns 2 to 7 are both six
    // different numbers within 1 to 44, so the rows alone cannot settle it.
    fixture.Drop(fixture.Write("two-ways.csv", "3,12,17,25,31,40,9,1997-04-05\n1,2,3,4,5,6,7,1997-04-09\n"));
    ASSERT_EQ(fixture.questions.size(), 1u);
    EXPECT_NE(fixture.questions[0].find("the six numbers may be in columns 1\u20136 or columns 2\u20137"),
              std::string::npos)
        << fixture.questions[0];
    EXPECT_NE(fixture.questions[0].find("Choose the columns below"), std::string::npos) << fixture.questions[0];
    ASSERT_EQ(fixture.answered.size(), 1u);
    EXPECT_NE(fixture.answered[0].find("Read: date from column 8, numbers from columns 1\u20136, column 7 left out"),
              std::string::npos)
        << fixture.answered[0];
    EXPECT_NE(fixture.answered[0].find("Date in column 8, numbers from column 1"), std::string::npos)
        << fixture.answered[0];
    // Both rows are new, on April 5 and April 9, so 217 becomes 219.
    EXPECT_EQ(fixture.TotalDraws(), 219);
    EXPECT_EQ(fixture.running.State().history.ArchiveDraw(217), (DrawNumbers{3, 12, 17, 25, 31, 40}));
}

TEST(ResultsDrop, ThePreviewShowsTheFirstRowsAsRead)
{
    DropFixture fixture;
    fixture.answers = {[](ResultsImportDialog& dialog) {
        const ImportPlan& plan = dialog.Plan();
        EXPECT_EQ(plan.preview.size(), 2u);
        EXPECT_EQ(plan.preview[0].line, 2);
        EXPECT_EQ(plan.preview[0].index, 217);
        EXPECT_EQ(plan.preview[0].numbers, (DrawNumbers{3, 12, 17, 25, 31, 40}));
        return false;
    }};
    fixture.Drop(fixture.Write("results.csv",
                               "Date;Winning numbers;Bonus\n05-Apr-97;40 31 25 17 12 3;9\n09-Apr-97;1 2 3 4 5 6;7\n"));
    ASSERT_EQ(fixture.questions.size(), 1u);
    EXPECT_NE(fixture.questions[0].find("Read: date from column 1, numbers from column 2, column 3 left out."),
              std::string::npos)
        << fixture.questions[0];
}

TEST(ResultsDrop, TakesOneLocalFileAtATime)
{
    DropFixture fixture;
    const QString path = fixture.Write("results.csv", kResults);
    EXPECT_TRUE(fixture.DragEnters({path}));
    // The same path twice is refused as well: what counts is the number of files, not whether they
    // differ.
    EXPECT_FALSE(fixture.DragEnters({path, path}));
    EXPECT_FALSE(fixture.DragEnters({}));
}

} // namespace
