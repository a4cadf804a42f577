#include "frame/RunningCopy.h"
#include "storage/PathName.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

// Failures name the outcome.
void PrintTo(RunningCopy::RaiseOutcome outcome, std::ostream* out)
{
    *out << (outcome == RunningCopy::RaiseOutcome::Raised ? "Raised" : "Unreachable");
}

namespace {

using namespace std::chrono_literals;
using Outcome = RunningCopy::RaiseOutcome;

// XDG_RUNTIME_DIR set to `folder` while the object lives, then as it was.
class RuntimeVariable {
public:
    explicit RuntimeVariable(const char* folder)
        : m_had(std::getenv("XDG_RUNTIME_DIR") != nullptr)
        , m_old(m_had ? std::getenv("XDG_RUNTIME_DIR") : "")
    {
        Set(folder);
    }
    ~RuntimeVariable()
    {
        if (m_had)
            ::setenv("XDG_RUNTIME_DIR", m_old.c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    RuntimeVariable(const RuntimeVariable&) = delete;
    RuntimeVariable& operator=(const RuntimeVariable&) = delete;

    static void Set(const char* folder)
    {
        if (folder != nullptr)
            ::setenv("XDG_RUNTIME_DIR", folder, 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }

private:
    bool m_had;
    std::string m_old;
};

// A runtime folder (mode 0755: readable by others, writable by nobody else) and a data
// folder of the test's own.
struct Folders {
    Folders()
        : variable(runtime.Path().c_str())
    {
        ::chmod(runtime.Path().c_str(), 0755);
    }

    std::string Socket() const { return RunningCopy::SocketPath(data.Path()); }

    ScratchFolder runtime;
    ScratchFolder data;
    RuntimeVariable variable;
};

// Runs `work` on another thread, as a second start would, while this one answers.
template <typename Work>
auto Meanwhile(Work work)
{
    auto running = std::async(std::launch::async, std::move(work));
    while (running.wait_for(5ms) != std::future_status::ready)
        QCoreApplication::processEvents();
    return running.get();
}

Outcome AskMeanwhile(const std::string& dataFolder, const std::string& resultsFile = {})
{
    return Meanwhile([dataFolder, resultsFile] { return RunningCopy::AskToRaise(dataFolder, resultsFile); });
}

// Until `done` holds or the time is up, this thread answers.
bool AnswerUntil(const std::function<bool()>& done, std::chrono::milliseconds most)
{
    const auto end = std::chrono::steady_clock::now() + most;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

sockaddr_un AddressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), std::min(path.size(), sizeof address.sun_path - 1));
    return address;
}

// A socket listening at `path`, as a program of the test's own.
int ListenAt(const std::string& path)
{
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    const sockaddr_un address = AddressOf(path);
    if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(listening, 8) != 0) {
        ::close(listening);
        return -1;
    }
    return listening;
}

// Sends `bytes` as a program of the user's own would, and gives what came back before
// the running copy closed the connection.
std::string Exchange(const std::string& socketPath, const std::string& bytes)
{
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un address = AddressOf(socketPath);
    const timeval most{.tv_sec = 10, .tv_usec = 0};
    ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &most, sizeof most);
    std::string answer;
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size())) {
        ::shutdown(connection, SHUT_WR);
        char buffer[64];
        for (ssize_t got = 0; (got = ::recv(connection, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(got));
    } else {
        answer = "(not sent)";
    }
    ::close(connection);
    return answer;
}

// Whether the other end has closed a connection that sent nothing.
bool IsClosed(int connection)
{
    char byte = 0;
    return ::recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

TEST(RunningCopy, ASecondStartRaisesTheWindowOfTheCopyOnItsDataFolder)
{
    Folders folders;
    int raised = 0;
    {
        RunningCopy running(folders.data.Path());
        ASSERT_TRUE(running.IsListening());
        running.SetRaiser([&raised] { ++raised; });
        EXPECT_EQ(AskMeanwhile(folders.data.Path()), Outcome::Raised);
        EXPECT_EQ(AskMeanwhile(folders.data.Path() + "/."), Outcome::Raised) << "another name of the same folder";
        EXPECT_EQ(raised, 2);
        // The socket is the user's alone.
        struct stat status {};
        ASSERT_EQ(::lstat(folders.Socket().c_str(), &status), 0);
        EXPECT_TRUE(S_ISSOCK(status.st_mode));
        EXPECT_EQ(status.st_mode & 077, 0u) << std::oct << status.st_mode;
    }
    EXPECT_EQ(ScratchFolder::Entries(folders.runtime.Path()), std::set<std::string>())
        << "the copy that ends takes its socket away";
}

// A second start given a results file (a desktop's "Open with") hands its name over
// byte for byte, and the running copy imports it once the request is answered.
TEST(RunningCopy, AResultsFileNameReachesTheRunningCopyByteForByte)
{
    Folders folders;
    RunningCopy running(folders.data.Path());
    int raised = 0;
    std::vector<std::string> imported;
    running.SetRaiser([&raised] { ++raised; });
    running.SetImporter([&imported](const std::string& path) { imported.push_back(path); });
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"spaces and an accent", "/tmp/results of the week \xc3\xa9.csv"},
        {"a newline: the file named, not the one before it", "/tmp/x\nfoo"},
        {"a newline at the end", "/tmp/x\n"},
        {"bytes that are no UTF-8", "/tmp/r\xe9sultats.csv"},
        {"a control character and a backslash", "/tmp/\x1b[31m\\red.csv"},
        {"the longest path", "/" + std::string(4095, 'a')},
    };
    for (const Case& each : cases) {
        imported.clear();
        EXPECT_EQ(AskMeanwhile(folders.data.Path(), each.path), Outcome::Raised) << each.name;
        QCoreApplication::processEvents();
        EXPECT_EQ(imported, std::vector<std::string>{each.path}) << each.name;
    }
    EXPECT_EQ(raised, static_cast<int>(std::size(cases)));
    imported.clear();
    EXPECT_EQ(AskMeanwhile(folders.data.Path()), Outcome::Raised);
    EXPECT_EQ(AskMeanwhile(folders.data.Path(), "/" + std::string(4096, 'a')), Outcome::Unreachable)
        << "a path longer than any the system opens is not sent";
    QCoreApplication::processEvents();
    EXPECT_TRUE(imported.empty()) << "a plain raise imports nothing";
}

// Whatever is not a whole request is dropped unanswered, and does nothing.
TEST(RunningCopy, ARequestOfAnotherShapeIsDroppedUnanswered)
{
    Folders folders;
    RunningCopy running(folders.data.Path());
    int raised = 0;
    std::vector<std::string> imported;
    running.SetRaiser([&raised] { ++raised; });
    running.SetImporter([&imported](const std::string& path) { imported.push_back(path); });
    struct Case {
        const char* name;
        std::string bytes;
        const char* answer;
    };
    const Case cases[] = {
        {"a raise", std::string("raise\0", 6), "raised\n"},
        {"a raise ended by a newline, not a NUL", "raise\n", ""},
        {"an import ended by a newline", "import /tmp/x\n", ""},
        {"an unknown word", std::string("open /tmp/x\0", 12), ""},
        {"an import of no file", std::string("import \0", 8), ""},
        {"an import of a relative path", std::string("import results.csv\0", 19), ""},
        {"a request longer than any path", "import /" + std::string(5000, 'a'), ""},
    };
    for (const Case& each : cases) {
        const std::string socket = folders.Socket();
        const std::string answer = Meanwhile([&socket, &each] { return Exchange(socket, each.bytes); });
        EXPECT_EQ(answer, each.answer) << each.name;
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(imported.empty());
}

// The runtime folder is used only when it is the user's own and nobody else can put a
// name in it. Elsewhere the copy does not listen, and a second start does not even
// connect to whatever listens at the socket's name there.
TEST(RunningCopy, ARuntimeFolderOthersCanWriteInHasNoSocket)
{
    const ScratchFolder data;
    const ScratchFolder place;
    const bool root = ::geteuid() == 0;
    struct Case {
        const char* name;
        std::function<std::string()> make;
        bool usable;
        bool needsRoot = false;
    };
    const std::string folder = place.Path("runtime");
    auto withMode = [&folder](mode_t mode) {
        return [&folder, mode] {
            ::mkdir(folder.c_str(), 0700);
            ::chmod(folder.c_str(), mode);
            return std::string(folder);
        };
    };
    const Case cases[] = {
        {"the user's own, mode 0700", withMode(0700), true},
        {"readable by others, mode 0755", withMode(0755), true},
        {"the user's own, named with a slash at its end", [&] { return withMode(0700)() + "/"; }, true},
        {"shared, mode 1777", withMode(01777), false},
        {"writable by its group, mode 0770", withMode(0770), false},
        {"writable by others, mode 0703", withMode(0703), false},
        {"a link to a folder of the user's own",
         [&] {
             withMode(0700)();
             ::symlink(folder.c_str(), place.Path("link").c_str());
             return place.Path("link");
         },
         false},
        {"a link named with a slash at its end",
         [&] {
             withMode(0700)();
             ::symlink(folder.c_str(), place.Path("link").c_str());
             return place.Path("link") + "/";
         },
         false},
        {"a file", [&] { return ScratchFolder::Put(folder, "x") ? folder : std::string(); }, false},
        {"relative", [] { return std::string("relative/runtime"); }, false},
        {"a folder that is not there", [&] { return std::string(folder); }, false},
        {"another user's, mode 0700",
         [&] {
             withMode(0700)();
             return ::chown(folder.c_str(), 65534, 65534) == 0 ? folder : std::string();
         },
         false, true},
    };
    std::string socketName;
    {
        const RuntimeVariable variable(place.Path().c_str());
        const std::string path = RunningCopy::SocketPath(data.Path());
        ASSERT_FALSE(path.empty());
        socketName = path.substr(path.find_last_of('/') + 1);
    }
    for (const Case& each : cases) {
        if (each.needsRoot && !root)
            continue;
        std::filesystem::remove_all(folder);
        std::filesystem::remove(place.Path("link"));
        const std::string runtime = each.make();
        const RuntimeVariable variable(runtime.c_str());
        {
            RunningCopy running(data.Path());
            EXPECT_EQ(running.IsListening(), each.usable) << each.name;
            EXPECT_EQ(RunningCopy::SocketPath(data.Path()).empty(), !each.usable) << each.name;
            EXPECT_EQ(AskMeanwhile(data.Path()), each.usable ? Outcome::Raised : Outcome::Unreachable) << each.name;
        }
        if (each.usable)
            continue;
        // Someone listening at the socket's name there is not even called.
        const int other = ListenAt(JoinedPath(folder, socketName));
        if (other < 0)
            continue;
        EXPECT_EQ(AskMeanwhile(data.Path(), "/home/ann/secret-results.csv"), Outcome::Unreachable) << each.name;
        EXPECT_LT(::accept(other, nullptr, nullptr), 0) << each.name << ": the second start connected";
        ::close(other);
    }
}

// A copy of another user listening at the name (the folder is shared, or root looks at
// the user's folder) answers "raised" to anything, as a program that wants to read
// which files the user opens would. The second start sees whose it is and sends nothing.
TEST(RunningCopy, AnotherUsersCopyIsSentNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a program as another user";
    Folders folders;
    const std::string socket = folders.Socket();
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only system calls here: the test's threads are not in the child.
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = AddressOf(socket);
        if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || ::chmod(socket.c_str(), 0777) != 0 || ::setresgid(65534, 65534, 65534) != 0
            || ::setresuid(65534, 65534, 65534) != 0 || ::listen(listening, 8) != 0)
            ::_exit(2);
        (void)::write(report[1], "listening\n", 10);
        pollfd waiting{.fd = listening, .events = POLLIN, .revents = 0};
        if (::poll(&waiting, 1, 10000) != 1)
            ::_exit(3);
        const int connection = ::accept(listening, nullptr, nullptr);
        (void)::send(connection, "raised\n", 7, MSG_NOSIGNAL);
        (void)::write(report[1], "heard:", 6);
        char buffer[256];
        pollfd reading{.fd = connection, .events = POLLIN, .revents = 0};
        while (::poll(&reading, 1, 2000) == 1) {
            const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            (void)::write(report[1], buffer, static_cast<std::size_t>(got));
        }
        ::_exit(0);
    }
    ::close(report[1]);
    char listening[10];
    ASSERT_EQ(::read(report[0], listening, sizeof listening), 10);
    EXPECT_EQ(RunningCopy::AskToRaise(folders.data.Path(), "/home/ann/secret-results.csv"), Outcome::Unreachable);
    std::string heard;
    char buffer[256];
    for (ssize_t got = 0; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
        heard.append(buffer, static_cast<std::size_t>(got));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(heard, "heard:") << "the other user's program was told: " << heard.substr(6);
}

TEST(RunningCopy, ARequestFromAnotherUsersProgramIsIgnored)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to run a program as another user";
    Folders folders;
    RunningCopy running(folders.data.Path());
    int raised = 0;
    running.SetRaiser([&raised] { ++raised; });
    // Open to everyone, so the request reaches the copy and only the peer's user tells.
    const std::string socket = folders.Socket();
    ASSERT_EQ(::chmod(socket.c_str(), 0777), 0);
    const QString script = QStringLiteral(
        "import socket, sys\n"
        "s = socket.socket(socket.AF_UNIX)\n"
        "try:\n"
        "    s.connect(sys.argv[1]); s.sendall(b'raise\\0'); print(s.recv(16))\n"
        "except OSError as e:\n"
        "    print('refused', e)\n");
    QProcess other;
    other.start(QStringLiteral("setpriv"),
                {QStringLiteral("--reuid"), QStringLiteral("65534"), QStringLiteral("--regid"), QStringLiteral("65534"),
                 QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"), script,
                 QString::fromStdString(socket)});
    while (!other.waitForFinished(5))
        QCoreApplication::processEvents();
    const QByteArray said = other.readAllStandardOutput();
    EXPECT_EQ(other.exitCode(), 0) << other.readAllStandardError().toStdString();
    // Connected, then dropped unanswered: the request is cut off (a broken pipe) when
    // the drop comes before it is sent, the answer (reset or empty) when after.
    EXPECT_TRUE(said.trimmed() == "b''" || said.contains("reset by peer") || said.contains("Broken pipe"))
        << said.toStdString();
    EXPECT_EQ(raised, 0);
}

// Connections that send nothing, or not all of a request, are held a few at a time and
// only for a while: a flood of them neither fills the copy's file table nor keeps a
// second start from being heard.
TEST(RunningCopy, IdleConnectionsAreDroppedAndAFloodLetsARequestThrough)
{
    Folders folders;
    RunningCopy running(folders.data.Path());
    int raised = 0;
    running.SetRaiser([&raised] { ++raised; });
    const sockaddr_un address = AddressOf(folders.Socket());
    constexpr int kFlood = 300;
    std::vector<int> idle;
    for (int made = 0; made < kFlood; ++made) {
        const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        // A full backlog says so at once; the copy takes some in when it runs.
        while (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ASSERT_EQ(errno, EAGAIN) << std::strerror(errno);
            QCoreApplication::processEvents();
        }
        if (made % 2 == 1) {
            ASSERT_EQ(::send(connection, "import /tm", 10, MSG_NOSIGNAL), 10) << "half a request";
        }
        idle.push_back(connection);
    }
    auto open = [&idle] {
        return std::count_if(idle.begin(), idle.end(), [](int connection) { return !IsClosed(connection); });
    };
    ASSERT_TRUE(AnswerUntil([&] { return open() <= static_cast<long>(RunningCopy::kMostWaiting); }, 10s))
        << open() << " of " << kFlood << " held";
    EXPECT_GE(open(), 1) << "a connection is given time to send its request";
    EXPECT_EQ(AskMeanwhile(folders.data.Path()), Outcome::Raised) << "beside the connections held";
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(AnswerUntil([&] { return open() == 0; }, RunningCopy::kWaitForRequest + 10s))
        << open() << " idle connections still held";
    for (const int connection : idle)
        ::close(connection);
    EXPECT_EQ(AskMeanwhile(folders.data.Path()), Outcome::Raised) << "after the flood";
}

// This copy holds the data folder's lock, so a socket left at the name is a dead
// copy's; anything else there is the user's and stays, and the copy does not listen.
TEST(RunningCopy, OnlyASocketADeadCopyLeftIsTakenOver)
{
    struct Case {
        const char* name;
        std::function<bool(const std::string& path)> leave;
        bool listening;
        bool needsRoot = false;
    };
    const Case cases[] = {
        {"a dead copy's socket",
         [](const std::string& path) {
             const int dead = ListenAt(path);
             return dead >= 0 && ::close(dead) == 0;
         },
         true},
        {"a file", [](const std::string& path) { return ScratchFolder::Put(path, "mine"); }, false},
        {"a link to a socket",
         [](const std::string& path) {
             const int dead = ListenAt(path + ".target");
             return dead >= 0 && ::close(dead) == 0 && ::symlink((path + ".target").c_str(), path.c_str()) == 0;
         },
         false},
        {"another user's socket",
         [](const std::string& path) {
             const int dead = ListenAt(path);
             return dead >= 0 && ::close(dead) == 0 && ::lchown(path.c_str(), 65534, 65534) == 0;
         },
         false, true},
    };
    for (const Case& each : cases) {
        if (each.needsRoot && ::geteuid() != 0)
            continue;
        Folders folders;
        const std::string path = folders.Socket();
        ASSERT_TRUE(each.leave(path)) << each.name;
        struct stat before {};
        ASSERT_EQ(::lstat(path.c_str(), &before), 0);
        {
            RunningCopy running(folders.data.Path());
            EXPECT_EQ(running.IsListening(), each.listening) << each.name;
        }
        if (each.listening)
            continue;
        struct stat after {};
        EXPECT_EQ(::lstat(path.c_str(), &after), 0) << each.name << " was removed";
        EXPECT_EQ(after.st_ino, before.st_ino) << each.name << " was replaced";
    }
}

} // namespace
