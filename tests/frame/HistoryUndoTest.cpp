/*
 * Enters draws in a real frame that saves to a temporary folder, undoes them and compares the
 * history file byte for byte with earlier copies. UndoFixture answers the undo's question with a
 * preset value and records questions and messages, so the tests can tell a refusal from a
 * cancelled or completed undo. The draw totals follow from a starting history of 217 draws, to
 * which each entered draw adds one.
 */
#include "frame/HistoryUndo.h"
#include "frame/RunningFrame.h"
#include "history/HistoryFile.h"
#include "storage/HistoryFileStore.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// A file that cannot be opened reads as empty, so the comparisons rely on the save before them
// having written it.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The real frame saving into a folder of its own; the undo's question answered as
// told, the messages recorded.
struct UndoFixture {
    UndoFixture()
        : store(QFile::encodeName(folder.path()).toStdString())
    {
        // The application is given a pointer to the store, and the callbacks below capture the
        // fixture itself, so the fixture must stay where it was built.
        running.frame.Application().SetHistoryStore(&store);
        running.frame.SetMessagePresenter([this](MessageKind, const std::string& title, const std::string& text) {
            messages.push_back(title + ": " + text);
        });
        running.frame.Undo().SetAsker(
            [this](const std::string&, const std::string& text, const std::vector<std::string>&) {
                questions.push_back(text);
                return answer;
            });
    }

    // The order of these members matters. The store takes its path from the folder, so the folder
    // comes first. On destruction the frame goes before the store it points to, and the folder is
    // deleted last.
    QTemporaryDir folder;
    HistoryFileStore store;
    RunningFrame running;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    // Index of the chosen button: 0 goes ahead with the undo, -1 cancels.
    int answer = 0;
};

TEST(HistoryUndo, TakesBackTheLastChangeByteForByteAndCanBeUndoneItself)
{
    UndoFixture fixture;
    EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
    // Kept after the first entry at 218 draws; the second entry makes 219. The first undo must
    // lead back to exactly these bytes.
    const QByteArray first = ReadAll(QFile::decodeName(fixture.store.FilePath().c_str()));
    EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
    const QByteArray second = ReadAll(QFile::decodeName(fixture.store.FilePath().c_str()));

    fixture.running.frame.Undo().UndoLastChange();
    ASSERT_EQ(fixture.questions.size(), 1u);
    EXPECT_NE(fixture.questions[0].find("Undo the new draw of 1997-04-09"), std::string::npos) << fixture.questions[0];
    EXPECT_NE(fixture.questions[0].find("1 draw added?"), std::string::npos) << fixture.questions[0];
    EXPECT_EQ(ReadAll(QFile::decodeName(fixture.store.FilePath().c_str())), first);
    EXPECT_EQ(fixture.running.State().history.TotalDraws(), 218);

    // An undo is itself a change that can be undone. The second call therefore returns to 219
    // draws and the second file, instead of stepping further back to 217.
    fixture.running.frame.Undo().UndoLastChange();
    ASSERT_EQ(fixture.questions.size(), 2u);
    EXPECT_NE(fixture.questions[1].find("Undo the undo of new draw of 1997-04-09"), std::string::npos)
        << fixture.questions[1];
    EXPECT_EQ(ReadAll(QFile::decodeName(fixture.store.FilePath().c_str())), second);
    EXPECT_EQ(fixture.running.State().history.TotalDraws(), 219);
    EXPECT_TRUE(fixture.messages.empty()) << fixture.messages.front();
}

TEST(HistoryUndo, CancelChangesNothingAndNothingToUndoSaysSo)
{
    UndoFixture fixture;
    // Nothing has been saved to the new folder yet, so the undo gives a message and asks no
    // question.
    fixture.running.frame.Undo().UndoLastChange();
    ASSERT_EQ(fixture.messages.size(), 1u);
    EXPECT_NE(fixture.messages[0].find("There is no change to undo"), std::string::npos) << fixture.messages[0];

    EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
    const QByteArray saved = ReadAll(QFile::decodeName(fixture.store.FilePath().c_str()));
    fixture.answer = -1;
    fixture.running.frame.Undo().UndoLastChange();
    // One question in all: the first call, with nothing to undo, asked none.
    EXPECT_EQ(fixture.questions.size(), 1u);
    EXPECT_EQ(ReadAll(QFile::decodeName(fixture.store.FilePath().c_str())), saved);
    EXPECT_EQ(fixture.running.State().history.TotalDraws(), 218);
}

// The undo closes the open views, as an import does: their rows belong to the history before.
TEST(HistoryUndo, ClosesTheOpenViews)
{
    UndoFixture fixture;
    EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
    fixture.running.Click(ButtonId::FrequencyAnalyses);
    // Makes sure a view is open, since otherwise the check after the undo would pass without
    // anything being closed.
    ASSERT_NE(fixture.running.ViewState(), ViewCode::MainOnly);
    fixture.running.frame.Undo().UndoLastChange();
    EXPECT_EQ(fixture.running.ViewState(), ViewCode::MainOnly);
    EXPECT_EQ(fixture.running.State().history.TotalDraws(), 217);
}

} // namespace

namespace {

// A version kept for a save that was then cut off holds the draws running now; the
// undo passes over it to the change before.
TEST(HistoryUndo, PassesOverAVersionOfAChangeThatNeverTookEffect)
{
    UndoFixture fixture;
    EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
    // The stray version below gets these same bytes, so it equals the running history. Its name
    // carries the year 2099, which puts it ahead of the genuine version as the newest.
    const QByteArray file = ReadAll(QFile::decodeName(fixture.store.FilePath().c_str()));
    // What a kill between keeping the version and the rename leaves.
    QFile stray(QDir(fixture.folder.filePath(QStringLiteral("versions")))
                    .filePath(QStringLiteral("2099-01-01T00-00-00 before import of never.csv.txt")));
    // Opening for writing does not create folders; this works because the save above has already
    // made the versions folder.
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.write(file);
    // Closed before the undo so that the buffered bytes are on disk when the versions are read.
    stray.close();

    fixture.running.frame.Undo().UndoLastChange();
    ASSERT_EQ(fixture.questions.size(), 1u);
    // The question must name the entered draw and not the import in the stray file's name. Taking
    // the stray version would have left the total at 218.
    EXPECT_NE(fixture.questions[0].find("Undo the new draw of 1997-04-05"), std::string::npos) << fixture.questions[0];
    EXPECT_EQ(fixture.running.State().history.TotalDraws(), 217);
}

} // namespace
