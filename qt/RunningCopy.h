#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

class QLocalSocket;
class QWidget;

// The copy of the analyzer that holds a data folder, reachable by a second start: it
// listens on a local socket in the user's runtime folder, named after the data folder,
// and brings its window to the front when asked. Only the user's own programs are
// heard: the socket is the user's alone, and a peer of another user is dropped unheard.
class RunningCopy final : public QObject {
public:
    enum class RaiseOutcome : std::uint8_t { Raised, Unreachable };

    // Where the copy on dataFolder listens; empty without a usable runtime folder.
    static QString SocketPath(const QString& dataFolder);
    // What a second start does: asks the copy on dataFolder to show its window.
    static RaiseOutcome AskToRaise(const QString& dataFolder);

    RunningCopy(QWidget& window, const QString& dataFolder);

    bool IsListening() const { return m_server.isListening(); }
    // What a request does; the window is raised unless a test says otherwise.
    void SetRaiser(std::function<void()> raiser) { m_raiser = std::move(raiser); }

private:
    void Accept();
    void Answer(QLocalSocket& peer);

    QLocalServer m_server;
    std::function<void()> m_raiser;
};
