#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

class QLocalSocket;
class QWidget;

// The copy of the analyzer that holds a data folder, reachable by a second start: it
// listens on a local socket in the user's runtime folder, named after the data folder,
// and brings its window to the front when asked, with a results file to import when
// one was given (what a desktop's "Open with" passes), which it opens in its import
// dialog as a drop does. Only the user's own programs are heard: the socket is the
// user's alone, and a peer of another user is dropped unheard.
class RunningCopy final : public QObject {
public:
    enum class RaiseOutcome : std::uint8_t { Raised, Unreachable };

    // Where the copy on dataFolder listens; empty without a usable runtime folder.
    static QString SocketPath(const QString& dataFolder);
    // What a second start does: asks the copy on dataFolder to show its window, and to
    // import the results file at resultsFile (an absolute path) when one is given.
    static RaiseOutcome AskToRaise(const QString& dataFolder, const QString& resultsFile = {});

    // Listens from the moment the copy holds the data folder's lock, before its window
    // is built, so a second start meanwhile is heard: its request waits in the socket
    // until the event loop runs, and the window is on the screen by then.
    explicit RunningCopy(const QString& dataFolder);

    bool IsListening() const { return m_server.isListening(); }
    // What a request does: brings window to the front.
    void RaiseWindow(QWidget& window);
    // What a request does, in place of raising a window (for tests).
    void SetRaiser(std::function<void()> raiser) { m_raiser = std::move(raiser); }
    // What a request to import a file does, once the request is answered.
    void SetImporter(std::function<void(const QString& path)> importer) { m_importer = std::move(importer); }

private:
    void Accept();
    void Answer(QLocalSocket& peer);

    QLocalServer m_server;
    std::function<void()> m_raiser;
    std::function<void(const QString& path)> m_importer;
};
