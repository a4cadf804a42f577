/*
 * Drives the real frame by key and menu to check when the user's guide opens, what is said when
 * its file is missing, and where that file is looked for. A small harness makes the frame active
 * and keeps the messages it would present, so a test can press a key and then look at the guide
 * window, the dialogs and the messages. The last test needs no window: it builds folders in a
 * temporary directory and asks the path lookup alone.
 */
#include "frame/RunningFrame.h"
#include "frame/UserGuide.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <string>
#include <vector>

namespace {

// The real frame with its window active, so its shortcuts work, and its messages recorded.
struct GuideFrame : RunningFrame {
    GuideFrame()
    {
        // Title and text are joined into one string, so a test can compare a whole message at
        // once.
        frame.SetMessagePresenter([this](MessageKind, const std::string& title, const std::string& text) {
            messages.push_back(title + ": " + text);
        });
        frame.activateWindow();
        QCoreApplication::processEvents();
    }

    // The focus may be nowhere or in another window, such as the guide itself; the key then goes
    // to the frame. Pending events are processed before returning, so the caller can check the
    // outcome at once.
    void Press(Qt::Key key)
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && focus->window() == &frame ? focus : &frame, key);
        QCoreApplication::processEvents();
    }

    std::vector<std::string> messages;
};

// F1 in the main window and the context menu's entry in any window open the guide the
// build installs; the About box stays in the main window's menu.
TEST(UserGuide, F1InTheMainWindowAndTheContextMenuOpenTheInstalledGuide)
{
    GuideFrame running;
    running.Press(Qt::Key_F1);
    UserGuide& guide = running.frame.Guide();
    // Without the guide on screen the checks on its text mean nothing, so the test stops here. The
    // output gives the path and the number of messages, since a missing file is reported by a
    // message.
    ASSERT_TRUE(guide.isVisible()) << guide.Path().toStdString() << ": " << running.messages.size();
    EXPECT_TRUE(running.dialogs.empty()) << "F1 opened a dialog";
    const QString text = guide.Text().toPlainText();
    for (const char* heading : {"Getting started", "Bringing the history up to date", "Importing results files",
                                "The windows and what their figures mean", "Keys and the context menu",
                                "The command line", "Your data folder and its versions"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(heading))) << heading;
    EXPECT_FALSE(text.contains(QStringLiteral("## "))) << "the Markdown is shown as text, not read";
    guide.close();

    running.Click(ButtonId::RegressionAnalyses);
    // Triggered from a view on purpose: F1 there belongs to the view, so the menu entry is the way
    // to the guide.
    running.frame.ContextMenus().Action("User's guide")->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(guide.isVisible());
    guide.close();
    // As a window manager would once the guide has gone.
    running.frame.activateWindow();
    QCoreApplication::processEvents();
    running.Press(Qt::Key_F1);
    EXPECT_FALSE(guide.isVisible()) << "F1 in a view is its own help";
    // The list was empty before this press, so one entry shows that this F1 opened the view's help
    // and nothing else.
    EXPECT_EQ(running.dialogs, std::vector<CommandId>{CommandId::HelpRegressionAnalyzer});
    // The streamed front() is evaluated only when the check fails, which is just when the list has
    // an entry.
    EXPECT_TRUE(running.messages.empty()) << running.messages.front();
}

TEST(UserGuide, AGuideMissingFromTheInstallationIsSaidInOneSentence)
{
    GuideFrame running;
    QTemporaryDir folder;
    const QString missing = folder.filePath("share/velmora-lotto-analyzer/guide.md");
    // The temporary folder is empty, so nothing can exist at this path. It has to be set before
    // F1, which opens the guide from it.
    running.frame.Guide().SetPath(missing);
    running.Press(Qt::Key_F1);
    EXPECT_FALSE(running.frame.Guide().isVisible());
    ASSERT_EQ(running.messages.size(), 1u);
    EXPECT_EQ(running.messages[0], "User's guide not found: The user's guide " + missing.toStdString()
                                       + " is not installed or cannot be read; install the analyzer again to have "
                                         "it back.");
}

// Installed beside the program's bin folder; in the build tree beside the program itself.
TEST(UserGuide, IsFoundWhereTheProgramIsInstalledOrBuilt)
{
    QTemporaryDir root;
    // Creates the parent folders first, since opening a file for writing does not make them. An
    // empty file will do: its path is compared, not its content.
    const auto place = [&root](const char* path) {
        QDir().mkpath(QFileInfo(root.filePath(path)).path());
        QFile file(root.filePath(path));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    };
    const QString installed = root.filePath("usr/share/velmora-lotto-analyzer/guide.md");
    // No file exists yet, so this checks the fallback: from usr/bin it is the share folder one
    // level up, usr/share.
    EXPECT_EQ(UserGuide::FoundPath(root.filePath("usr/bin")), installed) << "neither there: the installed place";
    place("build/share/velmora-lotto-analyzer/guide.md");
    EXPECT_EQ(UserGuide::FoundPath(root.filePath("build")),
              root.filePath("build/share/velmora-lotto-analyzer/guide.md"));
    // From build/tools the same file is found one level up, as it is for an installed program in
    // bin.
    EXPECT_EQ(UserGuide::FoundPath(root.filePath("build/tools")),
              root.filePath("build/share/velmora-lotto-analyzer/guide.md"));
    place("usr/share/velmora-lotto-analyzer/guide.md");
    // The same answer as at the start, now because the file is there.
    EXPECT_EQ(UserGuide::FoundPath(root.filePath("usr/bin")), installed);
}

} // namespace
