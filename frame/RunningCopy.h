#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

class QSocketNotifier;
class QWidget;

// The copy of the analyzer that holds a data folder, reachable by a second start: it
// listens on a local (AF_UNIX) socket in the user's runtime folder, named after the data
// folder, and brings its window to the front when asked, with a results file to import
// when one was given (what a desktop's "Open with" passes), which it opens in its import
// dialog as a drop does.
//
// Only the user's own programs meet: the runtime folder is used only when it is the
// user's own and nobody else may write in it, and each end checks the other's user as
// the kernel gives it, so a request is never sent to another user's program nor heard
// from one.
//
// A request is "raise" or "import " followed by the file's absolute path, ended by a NUL
// byte: no path holds one, so a newline or bytes that are no UTF-8 arrive as they were
// given. The answer is the line "raised\n", sent before anything is imported.
class RunningCopy final : public QObject {
public:
    enum class RaiseOutcome : std::uint8_t { Raised, Unreachable };

    // What a running copy holds open at once for requests that have not arrived whole,
    // and how long it waits for one: a program that connects and sends nothing neither
    // fills its file table nor keeps a second start from being heard.
    static constexpr std::size_t kMostWaiting = 8;
    static constexpr std::chrono::milliseconds kWaitForRequest{3000};

    // Where the copy on dataFolder listens; empty without a runtime folder of the user's
    // own.
    static std::string SocketPath(const std::string& dataFolder);
    // What a second start does: asks the copy on dataFolder to show its window, and to
    // import the results file at resultsFile (an absolute path) when one is given.
    static RaiseOutcome AskToRaise(const std::string& dataFolder, const std::string& resultsFile = {});

    // Listens from the moment the copy holds the data folder's lock, before its window
    // is built, so a second start meanwhile is heard: its request waits in the socket
    // until the event loop runs, and the window is on the screen by then.
    explicit RunningCopy(const std::string& dataFolder);
    ~RunningCopy() override;
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

    bool IsListening() const { return m_listening >= 0; }
    // What a request does: brings window to the front.
    void RaiseWindow(QWidget& window);
    // What a request does, in place of raising a window (for tests).
    void SetRaiser(std::function<void()> raiser) { m_raiser = std::move(raiser); }
    // What a request to import a file does, once the request is answered: the path's
    // bytes as the second start was given them.
    void SetImporter(std::function<void(const std::string& path)> importer) { m_importer = std::move(importer); }

private:
    struct Peer;

    void Accept();
    void Read(Peer& peer);
    void ImportLater(const std::string& path);
    void Drop(const Peer& peer);
    void DropExpired();

    std::string m_path;
    int m_listening = -1;
    QSocketNotifier* m_accepting = nullptr;
    std::deque<std::unique_ptr<Peer>> m_waiting;
    QTimer m_expiry;
    std::function<void()> m_raiser;
    std::function<void(const std::string& path)> m_importer;
};
