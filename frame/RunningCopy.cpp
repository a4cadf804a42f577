#include "frame/RunningCopy.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#include <sys/socket.h>
#include <unistd.h>

namespace {

const QByteArray kRequest = "raise\n";
// "import PATH\n": raise, then open the import dialog on the file.
const QByteArray kImportRequest = "import ";
constexpr qint64 kLongestRequest = 4096 + 8;
const QByteArray kAnswer = "raised\n";
constexpr int kConnectMs = 1000;
constexpr int kAnswerMs = 3000;
constexpr int kHashCharacters = 16;

// Whether the program at the other end runs as this user, as the kernel says.
bool IsOwnUser(const QLocalSocket& peer)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(static_cast<int>(peer.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

} // namespace

QString RunningCopy::SocketPath(const QString& dataFolder)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || QDir::isRelativePath(runtime) || !QFileInfo(runtime).isDir())
        return {};
    // The data folder by its real path, so two names of one folder meet at one socket.
    QString folder = QFileInfo(dataFolder).canonicalFilePath();
    if (folder.isEmpty())
        folder = QDir::cleanPath(QDir(dataFolder).absolutePath());
    const QByteArray hash = QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256).toHex();
    return QDir(runtime).filePath(
        QStringLiteral("velmora-lotto-analyzer-%1.socket").arg(QString::fromLatin1(hash.left(kHashCharacters))));
}

RunningCopy::RaiseOutcome RunningCopy::AskToRaise(const QString& dataFolder, const QString& resultsFile)
{
    const QString path = SocketPath(dataFolder);
    if (path.isEmpty())
        return RaiseOutcome::Unreachable;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kConnectMs))
        return RaiseOutcome::Unreachable;
    socket.write(resultsFile.isEmpty() ? kRequest : kImportRequest + QFile::encodeName(resultsFile) + '\n');
    if (!socket.waitForBytesWritten(kConnectMs))
        return RaiseOutcome::Unreachable;
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(kAnswerMs))
        answer += socket.readAll();
    return answer == kAnswer ? RaiseOutcome::Raised : RaiseOutcome::Unreachable;
}

RunningCopy::RunningCopy(const QString& dataFolder)
{
    const QString path = SocketPath(dataFolder);
    if (path.isEmpty())
        return;
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    // This copy holds the data folder's lock, so a socket left at the name is a dead copy's.
    QLocalServer::removeServer(path);
    if (!m_server.listen(path))
        return;
    connect(&m_server, &QLocalServer::newConnection, this, &RunningCopy::Accept);
}

void RunningCopy::RaiseWindow(QWidget& window)
{
    m_raiser = [&window] {
        window.setWindowState((window.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        window.show();
        window.raise();
        window.activateWindow();
    };
}

void RunningCopy::Accept()
{
    while (QLocalSocket* peer = m_server.nextPendingConnection()) {
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        if (!IsOwnUser(*peer)) {
            peer->abort();
            continue;
        }
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { Answer(*peer); });
        if (peer->bytesAvailable() > 0)
            Answer(*peer);
    }
}

void RunningCopy::Answer(QLocalSocket& peer)
{
    if (!peer.canReadLine()) {
        // A request is one line, a path at the longest; anything longer is no request.
        if (peer.bytesAvailable() > kLongestRequest)
            peer.abort();
        return;
    }
    const QByteArray line = peer.readLine(kLongestRequest + 1);
    const bool importing =
        line.startsWith(kImportRequest) && line.endsWith('\n') && line.size() > kImportRequest.size() + 1;
    if (line != kRequest && !importing) {
        peer.abort();
        return;
    }
    if (m_raiser)
        m_raiser();
    peer.write(kAnswer);
    peer.flush();
    peer.disconnectFromServer();
    if (importing && m_importer) {
        // After the answer, since the import dialog runs an event loop of its own.
        const QString path =
            QFile::decodeName(line.mid(kImportRequest.size(), line.size() - kImportRequest.size() - 1));
        QTimer::singleShot(0, this, [this, path] { m_importer(path); });
    }
}
