/*
 * Tests how a second start of the program reaches the copy already running on the same data
 * folder, raises its window and hands it a results file. A test first makes a Folders, which
 * points XDG_RUNTIME_DIR at a temporary folder, and then a RunningCopy, in most cases with
 * callbacks that record what arrives. AskMeanwhile sends the request from a worker thread while
 * the test's own thread runs the event loop. The outcome and the recorded calls then show what got
 * through.
 */
#include "frame/RunningCopy.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <future>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A runtime folder and a data folder of the test's own.
struct Folders {
    // The flag is kept beside the value because qgetenv returns an empty array both for an unset
    // variable and for an empty one.
    Folders()
        : hadRuntime(qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        , oldRuntime(qgetenv("XDG_RUNTIME_DIR"))
    {
        // QTemporaryDir makes its folder for the owner alone; this widens it to rwxr-xr-x. A
        // program run as another user must be able to pass through it, or its connect would fail
        // at the folder before it reached the copy.
        QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                                  | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QDir().mkpath(data.path());
    }
    // Tests declare Folders before RunningCopy, so the copy is destroyed first, while the variable
    // still names the temporary folder and both folders still exist.
    ~Folders()
    {
        if (hadRuntime)
            qputenv("XDG_RUNTIME_DIR", oldRuntime);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    bool hadRuntime;
    QByteArray oldRuntime;
    QTemporaryDir runtime;
    QTemporaryDir data;
};

// Asks from another thread, as a second start would, while this one answers.
RunningCopy::RaiseOutcome AskMeanwhile(const QString& dataFolder, const QString& resultsFile = {})
{
    auto asking = std::async(std::launch::async,
                             [dataFolder, resultsFile] { return RunningCopy::AskToRaise(dataFolder, resultsFile); });
    // Each round waits at most 5 ms for the answer and then lets the copy on this thread handle
    // its events; going straight to get() would block the loop it answers from. Events that fall
    // due after the answer may still be pending on return.
    while (asking.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return asking.get();
}

TEST(RunningCopy, ASecondStartRaisesTheWindowOfTheCopyOnItsDataFolder)
{
    Folders folders;
    QWidget window;
    RunningCopy running(folders.data.path());
    ASSERT_TRUE(running.IsListening());
    int raised = 0;
    running.SetRaiser([&raised] { ++raised; });
    EXPECT_EQ(AskMeanwhile(folders.data.path()), RunningCopy::RaiseOutcome::Raised);
    EXPECT_EQ(AskMeanwhile(folders.data.path() + QStringLiteral("/.")), RunningCopy::RaiseOutcome::Raised)
        << "another name of the same folder";
    EXPECT_EQ(raised, 2);
    // The socket is the user's alone.
    const QFile::Permissions others = QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup;
    EXPECT_EQ(QFileInfo(RunningCopy::SocketPath(folders.data.path())).permissions() & others, QFile::Permissions());
}

// A second start given a results file (a desktop's "Open with") hands it to the
// running copy, which imports it once the request is answered.
TEST(RunningCopy, AResultsFileGivenToASecondStartReachesTheRunningCopy)
{
    Folders folders;
    QWidget window;
    RunningCopy running(folders.data.path());
    int raised = 0;
    std::vector<QString> imported;
    running.SetRaiser([&raised] { ++raised; });
    running.SetImporter([&imported](const QString& path) { imported.push_back(path); });
    const QString path = QStringLiteral("/tmp/results of the week \u00e9.csv");
    EXPECT_EQ(AskMeanwhile(folders.data.path(), path), RunningCopy::RaiseOutcome::Raised);
    // The import follows the answer, so AskMeanwhile can return before it has run; this round of
    // events lets it happen before the counts are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(raised, 1);
    ASSERT_EQ(imported.size(), 1u);
    EXPECT_EQ(imported.front(), path);
    EXPECT_EQ(AskMeanwhile(folders.data.path()), RunningCopy::RaiseOutcome::Raised);
    QCoreApplication::processEvents();
    EXPECT_EQ(imported.size(), 1u) << "a plain raise imports nothing";
}

TEST(RunningCopy, AnotherFolderOrNoRuntimeFolderReachesNoCopy)
{
    Folders folders;
    QWidget window;
    RunningCopy running(folders.data.path());
    int raised = 0;
    running.SetRaiser([&raised] { ++raised; });
    QTemporaryDir other;
    EXPECT_EQ(AskMeanwhile(other.path()), RunningCopy::RaiseOutcome::Unreachable);
    // The copy stays on the socket it already made; only the asking side meets the changed
    // variable.
    qputenv("XDG_RUNTIME_DIR", "relative/runtime");
    EXPECT_EQ(AskMeanwhile(folders.data.path()), RunningCopy::RaiseOutcome::Unreachable);
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(AskMeanwhile(folders.data.path()), RunningCopy::RaiseOutcome::Unreachable);
    EXPECT_EQ(raised, 0);
}

TEST(RunningCopy, ASocketADeadCopyLeftIsTakenOver)
{
    Folders folders;
    // A plain file serves as the leftover: bind() fails on a name that exists, whatever kind of
    // file holds it, so the name must be cleared before the copy can listen there.
    QFile stale(RunningCopy::SocketPath(folders.data.path()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    QWidget window;
    RunningCopy running(folders.data.path());
    EXPECT_TRUE(running.IsListening());
}

TEST(RunningCopy, ARequestFromAnotherUsersProgramIsIgnored)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a program as another user";
    Folders folders;
    QWidget window;
    RunningCopy running(folders.data.path());
    int raised = 0;
    running.SetRaiser([&raised] { ++raised; });
    // Open to everyone, so the request reaches the copy and only the peer's user tells.
    const QByteArray socket = QFile::encodeName(RunningCopy::SocketPath(folders.data.path()));
    ASSERT_EQ(::chmod(socket.constData(), 0777), 0);
    const QString script = QStringLiteral(
        "import socket, sys\n"
        "s = socket.socket(socket.AF_UNIX)\n"
        "try:\n"
        "    s.connect(sys.argv[1]); s.sendall(b'raise\\n'); print(s.recv(16))\n"
        "except OSError as e:\n"
        "    print('refused', e)\n");
    QProcess other;
    other.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid"), QStringLiteral("65534"), QStringLiteral("--regid"), QStringLiteral("65534"),
                 QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"), script,
                 RunningCopy::SocketPath(folders.data.path())});
    while (!other.waitForFinished(5))
        QCoreApplication::processEvents();
    const QByteArray said = other.readAllStandardOutput();
    // The script catches OSError and still exits with 0, so another code points to setpriv or
    // Python failing, not to the copy dropping the request.
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    // Connected, then dropped unanswered: the request is cut off (a broken pipe) when
    // the drop comes before it is sent, the answer (reset or empty) when after.
    EXPECT_TRUE(said.trimmed() == "b''" || said.contains("reset by peer") || said.contains("Broken pipe"))
        << said.toStdString();
    // Checked apart from the output, since a copy could raise its window and still close the
    // connection without an answer.
    EXPECT_EQ(raised, 0);
}

} // namespace
