/*
 * Runs the frame's own actions against a history in a temporary folder and checks the sentence
 * each leaves in ActionAnswer. AnswerFixture swaps questions, file choosers, the import dialog and
 * message boxes for lambdas, so an action runs through with nobody at the screen. One test drives
 * the actions in a fixed order on a single fixture, and others look at failure and at the label's
 * place, focus and expiry. The last two call ChangeWords and ShownFolder directly, with Change
 * building the input for the first.
 */
#include "frame/ActionAnswer.h"
#include "frame/BrowseDrawsWindow.h"
#include "frame/ResultsDrop.h"
#include "frame/ResultsImportDialog.h"
#include "frame/RunningFrame.h"
#include "storage/HistoryFileStore.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace {

// The five dates follow straight on the built-in history, whose newest draw is of 1997-04-02, so
// the import only adds: 217 draws become 222 and none is replaced.
constexpr const char* kResults =
    "Date;Ball 1;Ball 2;Ball 3;Ball 4;Ball 5;Ball 6\n"
    "19.04.1997;9;14;22;30;36;41\n"
    "16.04.1997;4;11;19;27;33;44\n"
    "12.04.1997;1;8;23;29;35;40\n"
    "09.04.1997;6;13;21;26;37;42\n"
    "05.04.1997;3;12;17;25;31;40\n";

// The real frame saving into a folder of its own, every question answered yes, every
// file dialog answered with a file in that folder, and the message boxes recorded.
struct AnswerFixture {
    AnswerFixture()
        : store(QFile::encodeName(folder.path()).toStdString())
    {
        AnalyzerFrame& frame = running.frame;
        frame.Application().SetHistoryStore(&store);
        frame.SetMessagePresenter([this](MessageKind, const std::string& title, const std::string& text) {
            messages.push_back(title + ": " + text);
        });
        // 0 goes ahead with the action; the browse window's removal test uses -1 for a cancel.
        const auto yes = [](const std::string&, const std::string&, const std::vector<std::string>&) { return 0; };
        frame.Undo().SetAsker(yes);
        frame.Browser().SetAsker(yes);
        frame.Drop().SetAsker(yes);
        // The runner does not execute the dialog, which would wait for a user, but accepts it
        // exactly when its import button is enabled.
        frame.Drop().SetDialogRunner([](ResultsImportDialog& dialog) { return dialog.ImportButton()->isEnabled(); });
        frame.Pictures().SetFileChooser([this](QWidget*, const QString&) { return folder.filePath("chart.png"); });
        frame.Files().SetFileChooser([this](QWidget*, const DrawFiles::FileQuestion& question) {
            return folder.filePath(question.use == DrawFiles::FileUse::Save ? "draws.csv" : "results.csv");
        });
        // The file is flushed and closed when this local goes out of scope at the end of the
        // constructor, before a test imports it.
        QFile results(folder.filePath("results.csv"));
        EXPECT_TRUE(results.open(QIODevice::WriteOnly));
        results.write(kResults);
    }

    std::string Shown() const { return running.frame.Answer().Shown().toStdString(); }
    std::string Folder() const { return QDir::cleanPath(folder.path()).toStdString(); }

    // The order of these members matters: the store takes its path from folder when it is built,
    // and the frame is given a pointer to the store, so running is declared after it and destroyed
    // before it.
    QTemporaryDir folder;
    HistoryFileStore store;
    RunningFrame running;
    std::vector<std::string> messages;
};

struct ActionCase {
    const char* name;
    std::function<void(AnswerFixture&)> act;
    // A function, because some answers name the temporary folder, which is known only once the
    // fixture exists.
    std::function<std::string(const AnswerFixture&)> expected;
};

// Each action in turn, on the history the ones before it left.
TEST(ActionAnswer, EverySuccessfulActionAnswersInWords)
{
    // The order of the rows counts. The undo needs the import before it, the export's 217 is 217 +
    // 5 - 5, and the removal comes last because it leaves 216.
    const std::vector<ActionCase> cases = {
        {"import", [](AnswerFixture& f) { f.running.frame.Files().Import(); },
         [](const AnswerFixture&) {
             return std::string("5 draws added, newest Saturday April 19, 1997 \u2014 Ctrl+Z undoes it");
         }},
        {"undo", [](AnswerFixture& f) { f.running.frame.Undo().UndoLastChange(); },
         [](const AnswerFixture&) {
             return std::string("Import of results.csv undone: 5 draws removed \u2014 Ctrl+Z undoes the undo");
         }},
        {"export", [](AnswerFixture& f) { f.running.frame.Files().Export(); },
         [](const AnswerFixture& f) { return "217 draws exported as draws.csv in " + f.Folder(); }},
        {"saved picture", [](AnswerFixture& f) { f.running.frame.Pictures().SavePicture(); },
         [](const AnswerFixture& f) { return "Saved chart.png in " + f.Folder(); }},
        {"copied picture", [](AnswerFixture& f) { f.running.frame.Pictures().CopyPicture(); },
         [](const AnswerFixture&) { return std::string("Picture copied"); }},
        {"copied figures",
         [](AnswerFixture& f) {
             f.running.Click(ButtonId::FrequencyAnalyses);
             f.running.frame.ContextMenus().Action("Copy figures")->trigger();
         },
         [](const AnswerFixture&) { return std::string("Figures copied"); }},
        {"removal",
         [](AnswerFixture& f) {
             BrowseDrawsWindow& browser = f.running.frame.Browser();
             browser.Open();
             // click() does nothing on a disabled button, so pending events are processed after
             // opening and again after selecting, before the remove button is clicked.
             QCoreApplication::processEvents();
             browser.Table().selectRow(0); // the newest
             QCoreApplication::processEvents();
             browser.RemoveButton().click();
             browser.close();
         },
         [](const AnswerFixture&) {
             return std::string("The newest draw (1997-04-02) removed \u2014 Ctrl+Z undoes it");
         }},
    };
    AnswerFixture fixture;
    for (const ActionCase& action : cases) {
        action.act(fixture);
        QCoreApplication::processEvents();
        EXPECT_EQ(fixture.Shown(), action.expected(fixture)) << action.name;
        ASSERT_NE(fixture.running.frame.Answer().Label(), nullptr) << action.name;
        EXPECT_EQ(fixture.running.frame.Answer().Label()->accessibleName().toStdString(), action.expected(fixture))
            << action.name;
    }
    // front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(fixture.messages.empty()) << fixture.messages.front();
}

TEST(ActionAnswer, AFailureKeepsItsMessageBoxAndAnswersNothing)
{
    AnswerFixture fixture;
    // The chosen folder does not exist, so writing the picture fails.
    fixture.running.frame.Pictures().SetFileChooser(
        [&fixture](QWidget*, const QString&) { return fixture.folder.filePath("no such folder/chart.png"); });
    fixture.running.frame.Pictures().SavePicture();
    EXPECT_EQ(fixture.Shown(), "");
    ASSERT_EQ(fixture.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // reason after it free.
    EXPECT_EQ(fixture.messages[0].rfind("Picture not saved: ", 0), 0u) << fixture.messages[0];
}

// The answer stands above the button row, lets clicks and the focus be, keeps the
// window's size and goes by itself.
TEST(ActionAnswer, StandsAboveTheButtonsWithoutTakingTheMouseOrTheFocus)
{
    AnswerFixture fixture;
    AnalyzerFrame& frame = fixture.running.frame;
    fixture.running.Click(ButtonId::OverdueChart);
    QPushButton* exit = frame.Button(ButtonId::ExitView);
    ASSERT_NE(exit, nullptr);
    exit->setFocus();
    const QSize size = frame.size();

    EXPECT_EQ(frame.Answer().Label(), nullptr) << "built before the first answer";
    EXPECT_EQ(frame.Answer().Shown(), QString());
    frame.Answer().Show("Figures copied");
    QCoreApplication::processEvents();
    ASSERT_NE(frame.Answer().Label(), nullptr);
    // The reference is used again after the change of view and after the expiry below, so the
    // label has to be kept and emptied, not deleted.
    const QLabel& label = *frame.Answer().Label();
    EXPECT_TRUE(label.isVisible());
    EXPECT_LE(label.geometry().bottom(), exit->geometry().top()) << "over the buttons";
    EXPECT_GE(label.geometry().top(), 0);
    EXPECT_TRUE(label.testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(label.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(QApplication::focusWidget(), exit);
    EXPECT_EQ(frame.size(), size);
    // A screen reader finds it among the canvas's children, by its words.
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(frame.CanvasWidget());
    ASSERT_NE(canvas, nullptr);
    bool named = false;
    for (int child = 0; child < canvas->childCount(); ++child)
        named = named || canvas->child(child)->text(QAccessible::Name) == QStringLiteral("Figures copied");
    EXPECT_TRUE(named) << "no child of the canvas is named by the answer";

    // A change of window keeps it above the new window's buttons.
    fixture.running.Click(ButtonId::ExitView);
    EXPECT_LE(label.geometry().bottom(), frame.Button(ButtonId::FrequencyAnalyses)->geometry().top());
    // qWaitFor keeps events running while it waits and returns as soon as the text is empty; the
    // extra 2000 ms are slack for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&frame] { return frame.Answer().Shown().isEmpty(); }, ActionAnswer::kShownMs + 2000));
    EXPECT_TRUE(label.accessibleName().isEmpty());
}

// Builds a change as it stands once made: total is the number of draws left afterwards. Dates
// follow from a draw's position, so 220 draws end three draws after 1997-04-02, on Saturday April
// 12, 1997.
HistoryChange Change(ChangeKind kind, int total, HistoryDifference difference, const char* undone = "")
{
    const DrawHistory builtIn = DrawHistory::BuiltIn();
    std::vector<DrawNumbers> draws(builtIn.DrawArchive().begin(), builtIn.DrawArchive().end());
    // Growing appends copies of the first draw, shrinking cuts off the newest; 214 drops the draws
    // of 1997-03-26, 03-29 and 04-02.
    draws.resize(static_cast<std::size_t>(total), draws.front());
    std::optional<HistoryVersion> version;
    // Here only an undo carries a version, whose change text names what was undone.
    if (kind == ChangeKind::Undo) {
        version = HistoryVersion{};
        version->change = undone;
    }
    return {kind, 0, DrawHistory::FromArchive(draws), "", difference, version};
}

TEST(ActionAnswer, ChangesAreAnsweredByWhatTheyDid)
{
    using Undoable = ActionAnswer::Undoable;
    struct Row {
        const char* name;
        HistoryChange change;
        Undoable undoable;
        std::string expected;
    };
    // A difference gives added, removed and replaced draws in that order, so {3, 0, 1} reads as 3
    // added and 1 replaced. In the undo row the change text opens the sentence, so its first
    // letter becomes a capital.
    const std::vector<Row> rows = {
        {"an import adding and replacing", Change(ChangeKind::Import, 220, {3, 0, 1}), Undoable::Yes,
         "3 draws added, 1 replaced, newest Saturday April 12, 1997 \u2014 Ctrl+Z undoes it"},
        {"an import only replacing names no newest draw", Change(ChangeKind::Import, 217, {0, 0, 2}), Undoable::Yes,
         "2 draws replaced \u2014 Ctrl+Z undoes it"},
        {"without versions nothing is said of Ctrl+Z", Change(ChangeKind::Import, 218, {1, 0, 0}), Undoable::No,
         "1 draw added, newest Saturday April 5, 1997"},
        {"a removal of three", Change(ChangeKind::Removal, 214, {0, 3, 0}), Undoable::Yes,
         "The 3 newest draws (1997-03-26 to 1997-04-02) removed \u2014 Ctrl+Z undoes it"},
        {"an undo", Change(ChangeKind::Undo, 216, {0, 1, 0}, "new draw of 1997-04-02"), Undoable::Yes,
         "New draw of 1997-04-02 undone: 1 draw removed \u2014 Ctrl+Z undoes the undo"},
        {"an entry answers itself", Change(ChangeKind::Entry, 218, {1, 0, 0}), Undoable::Yes, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ActionAnswer::ChangeWords(row.change, row.undoable), row.expected) << row.name;
}

TEST(ActionAnswer, FoldersUnderTheHomeFolderAreShownFromTilde)
{
    // The environment belongs to the whole process, so the old value is kept and put back at the
    // end. The rows use EXPECT, which lets the function run on to that line after a failure.
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", "/home/velmora");
    // The fourth folder merely begins with the same letters as the home folder, so a match has to
    // end at a path separator. A trailing slash is dropped.
    const std::vector<std::pair<QString, std::string>> rows = {
        {"/home/velmora", "~"},
        {"/home/velmora/Pictures", "~/Pictures"},
        {"/home/velmora/Pictures/", "~/Pictures"},
        {"/home/velmoraX/Pictures", "/home/velmoraX/Pictures"},
        {"/tmp/out", "/tmp/out"},
    };
    for (const auto& [folder, expected] : rows)
        EXPECT_EQ(ActionAnswer::ShownFolder(folder), expected) << folder.toStdString();
    qputenv("HOME", home);
}

} // namespace
