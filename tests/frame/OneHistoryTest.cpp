#include "frame/CheckNumbersDialog.h"
#include "frame/ResultsDrop.h"
#include "frame/ResultsImportDialog.h"
#include "frame/RunningFrame.h"
#include "history/HistoryFile.h"
#include "storage/HistoryFileStore.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr DrawNumbers kTicket = {3, 12, 17, 25, 31, 40};

using Asker = ResultsDrop::Asker;

// The real frame saving into a folder of its own, every question and message recorded;
// each question is answered by the next of `answers` (Cancel when none is left), which
// may change the history meanwhile, as a results file handed over while it is open.
struct HistoryFixture {
    HistoryFixture()
        : store(QFile::encodeName(folder.path()).toStdString())
    {
        running.frame.Application().SetHistoryStore(&store);
        running.frame.SetMessagePresenter([this](MessageKind, const std::string& title, const std::string& text) {
            messages.push_back(title + ": " + text);
        });
        const Asker asker = [this](const std::string&, const std::string& text, const std::vector<std::string>&) {
            questions.push_back(text);
            if (answers.empty())
                return -1;
            const std::function<int()> answer = answers.front();
            answers.erase(answers.begin());
            return answer();
        };
        running.frame.Undo().SetAsker(asker);
        running.frame.Browser().SetAsker(asker);
        running.frame.Drop().SetAsker(asker);
    }

    std::string Write(const char* name, const std::string& text) const
    {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return QFile::encodeName(path).toStdString();
    }

    const DrawHistory& History() { return running.State().history; }
    std::string Newest() { return HistoryFile::DateField(History().TotalDraws() - 1); }

    QTemporaryDir folder;
    HistoryFileStore store;
    RunningFrame running;
    std::vector<std::function<int()>> answers;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
};

// Two results files handed over one after the other: the second waits for the first
// dialog, and a change that lands while a dialog is open plans its import again, so
// nothing is replaced or removed that the dialog did not show.
TEST(OneHistory, AnOpenImportDialogPlansAgainWhenTheHistoryChangesAndASecondWaits)
{
    HistoryFixture fixture;
    const std::string first = fixture.Write("x.csv", "1997-04-05,1,2,3,4,5,6\n");
    const std::string second = fixture.Write("y.csv", "1997-04-05,7,8,9,10,11,12\n1997-04-09,13,14,15,16,17,18\n");
    std::vector<std::string> dialogs;
    std::vector<std::function<bool(ResultsImportDialog&)>> runs = {
        [&](ResultsImportDialog& dialog) {
            fixture.running.frame.Drop().Import(second);
            EXPECT_EQ(dialogs.size(), 1u) << "a second import dialog opened over the first";
            // Another change lands: 1997-04-05 is entered with other numbers.
            EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, kTicket);
            const std::string text = dialog.Text();
            EXPECT_NE(text.find("The history changed while this dialog was open (new draw of 1997-04-05)"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("1 conflicting"), std::string::npos) << text;
            EXPECT_FALSE(dialog.ImportButton()->isEnabled()) << "nothing new is left to add";
            // A choice made now plans on the history as it is, not on the one before.
            dialog.ChooseConflicts(ConflictRule::Replace);
            EXPECT_TRUE(dialog.ImportButton()->isEnabled());
            dialog.ChooseConflicts(ConflictRule::KeepHeld);
            return dialog.ImportButton()->isEnabled();
        },
        [&](ResultsImportDialog& dialog) { return dialog.ImportButton()->isEnabled(); },
    };
    fixture.running.frame.Drop().SetDialogRunner([&](ResultsImportDialog& dialog) {
        dialogs.push_back(dialog.Text());
        if (runs.empty())
            return false;
        const auto run = runs.front();
        runs.erase(runs.begin());
        return run(dialog);
    });
    fixture.running.frame.Drop().Import(first);

    ASSERT_EQ(dialogs.size(), 2u) << "the waiting file's dialog never opened";
    EXPECT_NE(dialogs[1].find("y.csv"), std::string::npos) << dialogs[1];
    ASSERT_EQ(fixture.History().TotalDraws(), 219);
    EXPECT_EQ(fixture.History().ArchiveDraw(217), kTicket) << "the held draw was replaced unasked";
    EXPECT_EQ(fixture.History().ArchiveDraw(218), (DrawNumbers{13, 14, 15, 16, 17, 18}));
    EXPECT_TRUE(fixture.messages.empty()) << fixture.messages.front();
}

// The removal's question names a draw; an answer given after another draw landed
// removes nothing and asks again about the draw that is newest now.
TEST(OneHistory, ARemovalAnsweredAfterTheHistoryChangedAsksAgain)
{
    HistoryFixture fixture;
    fixture.answers = {[&] {
                           EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, kTicket);
                           return 0;
                       },
                       [] { return 0; }};
    fixture.running.frame.Browser().RemoveNewestDraw();
    ASSERT_EQ(fixture.questions.size(), 2u);
    EXPECT_NE(fixture.questions[0].find("Wednesday April 2, 1997"), std::string::npos) << fixture.questions[0];
    EXPECT_NE(fixture.questions[1].find("The history changed while the question was open"), std::string::npos)
        << fixture.questions[1];
    EXPECT_NE(fixture.questions[1].find("Saturday April 5, 1997: 3 12 17 25 31 40"), std::string::npos)
        << fixture.questions[1];
    EXPECT_EQ(fixture.History().TotalDraws(), 217);
    ASSERT_FALSE(fixture.store.Versions().empty());
    EXPECT_EQ(fixture.store.Versions().front().change, "removal of the newest draw (1997-04-05)");
}

// The undo's question names a change; a change landing while it is open is not undone
// with it: the question is asked again about the change it would undo now.
TEST(OneHistory, AnUndoAnsweredAfterTheHistoryChangedAsksAgain)
{
    HistoryFixture fixture;
    EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, kTicket);
    fixture.answers = {
        [&] {
            EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
            return 0;
        },
        [] { return -1; }};
    fixture.running.frame.Undo().UndoLastChange();
    ASSERT_EQ(fixture.questions.size(), 2u);
    EXPECT_NE(fixture.questions[0].find("Undo the new draw of 1997-04-05"), std::string::npos) << fixture.questions[0];
    EXPECT_NE(fixture.questions[1].find("The history changed while the question was open"), std::string::npos)
        << fixture.questions[1];
    EXPECT_NE(fixture.questions[1].find("Undo the new draw of 1997-04-09"), std::string::npos) << fixture.questions[1];
    EXPECT_EQ(fixture.History().TotalDraws(), 219) << "cancelled the second time: nothing undone";
}

TEST(OneHistory, TheCheckDialogShowsTheRunningHistoryAfterAChange)
{
    HistoryFixture fixture;
    CheckNumbersDialog& dialog = CheckNumbersDialog::Open(fixture.running.frame);
    dialog.Numbers().setText(QStringLiteral("3 12 17 25 31 40"));
    dialog.Check();
    EXPECT_NE(dialog.Summary().text().toStdString().find("217 draws, 1995-03-08 to 1997-04-02"), std::string::npos);
    EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, kTicket);
    const std::string summary = dialog.Summary().text().toStdString();
    EXPECT_NE(summary.find("218 draws, 1995-03-08 to 1997-04-05"), std::string::npos) << summary;
    EXPECT_EQ(dialog.Matches().rowCount(), 1) << "the new draw matches all six";
}

// Numbers chosen in the data entry are not closed away by an undo without a word.
TEST(OneHistory, AChangeThatWouldCloseADataEntryHoldingNumbersAsksFirst)
{
    HistoryFixture fixture;
    EnterDraw(fixture.running.frame.Application(), DrawHistory::kNextDrawRow, kTicket);
    fixture.running.Click(ButtonId::EnterData);
    fixture.running.Click(ButtonId::OpenSubView);
    ASSERT_EQ(fixture.running.ViewState(), ViewCode::DataEntry);
    fixture.running.frame.Application().TypeNumber(3); // taken off the held 3 12 17 25 31 40
    fixture.answers = {[] { return 0; }, [] { return -1; }};
    fixture.running.frame.Undo().UndoLastChange();
    ASSERT_EQ(fixture.questions.size(), 2u);
    EXPECT_NE(fixture.questions[1].find("the numbers chosen in the data entry"), std::string::npos)
        << fixture.questions[1];
    EXPECT_EQ(fixture.running.ViewState(), ViewCode::DataEntry) << "kept: the user cancelled";
    EXPECT_EQ(fixture.History().TotalDraws(), 218);

    fixture.answers = {[] { return 0; }, [] { return 0; }};
    fixture.running.frame.Undo().UndoLastChange();
    EXPECT_EQ(fixture.running.ViewState(), ViewCode::MainOnly);
    EXPECT_EQ(fixture.History().TotalDraws(), 217);
}

} // namespace
