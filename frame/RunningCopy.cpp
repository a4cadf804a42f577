#include "frame/RunningCopy.h"

#include "storage/FileDescriptor.h"
#include "storage/PathName.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QSocketNotifier>
#include <QWidget>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::string_view kRaise = "raise";
constexpr std::string_view kImport = "import ";
constexpr char kEnd = '\0';
constexpr std::size_t kLongestRequest = kImport.size() + PATH_MAX + 1;
constexpr std::string_view kAnswer = "raised\n";
// Longer than the running copy waits for a request, so a second start that finds it
// busy with idle connections is still heard; a copy that is not there answers at once.
constexpr Clock::duration kAskTime = RunningCopy::kWaitForRequest + 2s;
constexpr Clock::duration kRetryPause = 20ms;
constexpr std::chrono::milliseconds kAcceptPause{100};
constexpr int kBacklog = 64;
constexpr int kHashCharacters = 16;

// Whether the program at the other end runs as this user, as the kernel says: for a
// server, the user that made it listen.
bool IsOwnUser(int descriptor)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == ::geteuid();
}

// A folder that only this user can put a name in: not a link, the user's own, and
// writable by nobody else, so no other user's program can listen at a name in it.
bool IsOwnPrivateFolder(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid()
           && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::optional<sockaddr_un> AddressOf(const std::string& path)
{
    sockaddr_un address{};
    if (path.empty() || path.size() >= sizeof address.sun_path)
        return std::nullopt;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

// Waits until the descriptor is ready for `events`; false at the deadline.
bool WaitFor(int descriptor, short events, Clock::time_point deadline)
{
    pollfd waiting{.fd = descriptor, .events = events, .revents = 0};
    for (;;) {
        const int ready = ::poll(&waiting, 1, MillisecondsUntil(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

enum class Exchange : std::uint8_t { Answered, Unanswered, Unreachable };

// Connects, unless the backlog stays full until the deadline or nobody listens.
bool Connect(int descriptor, const sockaddr_un& address, Clock::time_point deadline)
{
    for (;;) {
        if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno == EINPROGRESS) {
            int error = 0;
            socklen_t size = sizeof error;
            return WaitFor(descriptor, POLLOUT, deadline)
                   && ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
        if (errno != EAGAIN || Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(kRetryPause);
    }
}

// One request and its answer. A running copy that holds too many connections closes
// the oldest unanswered, so a close without an answer is worth another try.
Exchange Ask(const sockaddr_un& address, std::string_view request, Clock::time_point deadline)
{
    const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.Get() < 0 || !Connect(socket.Get(), address, deadline))
        return Exchange::Unreachable;
    // Nothing, not even whether a file is to be imported, goes to another user's program.
    if (!IsOwnUser(socket.Get()))
        return Exchange::Unreachable;
    while (!request.empty()) {
        const ssize_t sent = ::send(socket.Get(), request.data(), request.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            request.remove_prefix(static_cast<std::size_t>(sent));
        } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            if (!WaitFor(socket.Get(), POLLOUT, deadline))
                return Exchange::Unreachable;
        } else {
            return errno == EPIPE || errno == ECONNRESET ? Exchange::Unanswered : Exchange::Unreachable;
        }
    }
    std::string answer;
    char buffer[16];
    for (;;) {
        const ssize_t got = ::recv(socket.Get(), buffer, sizeof buffer, 0);
        if (got > 0) {
            answer.append(buffer, static_cast<std::size_t>(got));
            if (answer.size() > kAnswer.size())
                return Exchange::Unreachable;
        } else if (got == 0 || errno == ECONNRESET) {
            break;
        } else if (errno == EAGAIN || errno == EINTR) {
            if (!WaitFor(socket.Get(), POLLIN, deadline))
                return Exchange::Unreachable;
        } else {
            return Exchange::Unreachable;
        }
    }
    if (answer.empty())
        return Exchange::Unanswered;
    return answer == kAnswer ? Exchange::Answered : Exchange::Unreachable;
}

} // namespace

struct RunningCopy::Peer {
    Peer(int connection, QObject& owner)
        : descriptor(connection)
        , notifier(new QSocketNotifier(connection, QSocketNotifier::Read, &owner))
        , deadline(Clock::now() + kWaitForRequest)
    {
    }
    ~Peer()
    {
        // Off before its descriptor closes, and deleted later, as it may be what called.
        notifier->setEnabled(false);
        notifier->deleteLater();
    }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;

    FileDescriptor descriptor;
    QSocketNotifier* notifier;
    Clock::time_point deadline;
    std::string request;
};

std::string RunningCopy::SocketPath(const std::string& dataFolder)
{
    const char* variable = std::getenv("XDG_RUNTIME_DIR");
    if (variable == nullptr || variable[0] != '/')
        return {};
    // Cleaned first: with a slash at its end, lstat would follow a link.
    const std::string runtime = CleanedPath(variable);
    if (!IsOwnPrivateFolder(runtime))
        return {};
    // The data folder by its real path, so two names of one folder meet at one socket.
    std::string folder = CleanedPath(AbsolutePath(dataFolder));
    if (char* real = ::realpath(dataFolder.c_str(), nullptr); real != nullptr) {
        folder = real;
        std::free(real);
    }
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(folder), QCryptographicHash::Sha256).toHex();
    return JoinedPath(runtime, "velmora-lotto-analyzer-" + hash.left(kHashCharacters).toStdString() + ".socket");
}

RunningCopy::RaiseOutcome RunningCopy::AskToRaise(const std::string& dataFolder, const std::string& resultsFile)
{
    const std::optional<sockaddr_un> address = AddressOf(SocketPath(dataFolder));
    if (!address)
        return RaiseOutcome::Unreachable;
    // A name the running copy would refuse is not worth the wait for its refusal.
    if (!resultsFile.empty()
        && (!resultsFile.starts_with('/') || resultsFile.find(kEnd) != std::string::npos
            || kImport.size() + resultsFile.size() + 1 > kLongestRequest))
        return RaiseOutcome::Unreachable;
    std::string request = resultsFile.empty() ? std::string(kRaise) : std::string(kImport) + resultsFile;
    request += kEnd;
    const Clock::time_point deadline = Clock::now() + kAskTime;
    for (;;) {
        switch (Ask(*address, request, deadline)) {
        case Exchange::Answered: return RaiseOutcome::Raised;
        case Exchange::Unreachable: return RaiseOutcome::Unreachable;
        case Exchange::Unanswered: break;
        }
        if (Clock::now() + kRetryPause >= deadline)
            return RaiseOutcome::Unreachable;
        std::this_thread::sleep_for(kRetryPause);
    }
}

RunningCopy::RunningCopy(const std::string& dataFolder)
    : m_path(SocketPath(dataFolder))
{
    const std::optional<sockaddr_un> address = AddressOf(m_path);
    if (!address)
        return;
    // This copy holds the data folder's lock, so a socket of this user's left at the
    // name is a dead copy's; anything else there is not ours to remove.
    struct stat status {};
    if (::lstat(m_path.c_str(), &status) == 0) {
        if (!S_ISSOCK(status.st_mode) || status.st_uid != ::geteuid() || ::unlink(m_path.c_str()) != 0)
            return;
    }
    FileDescriptor listening(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (listening.Get() < 0)
        return;
    if (::bind(listening.Get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return;
    // Its mode follows the umask; nobody else needs it, and the peer's user is checked anyway.
    if (::chmod(m_path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(listening.Get(), kBacklog) != 0) {
        ::unlink(m_path.c_str());
        return;
    }
    m_listening = listening.Release();
    m_accepting = new QSocketNotifier(m_listening, QSocketNotifier::Read, this);
    connect(m_accepting, &QSocketNotifier::activated, this, &RunningCopy::Accept);
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &RunningCopy::DropExpired);
}

RunningCopy::~RunningCopy()
{
    m_waiting.clear();
    if (m_listening < 0)
        return;
    m_accepting->setEnabled(false);
    ::close(m_listening);
    ::unlink(m_path.c_str());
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
    // A few at a time, so the requests of those held are read between floods.
    for (std::size_t accepted = 0; accepted < kMostWaiting; ++accepted) {
        const int connection = ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors or memory: the socket stays readable, so wait
                // rather than spin on it.
                m_accepting->setEnabled(false);
                QTimer::singleShot(kAcceptPause, this, [this] { m_accepting->setEnabled(true); });
            }
            return;
        }
        if (!IsOwnUser(connection)) {
            ::close(connection);
            continue;
        }
        if (m_waiting.size() >= kMostWaiting)
            m_waiting.pop_front();
        auto peer = std::make_unique<Peer>(connection, *this);
        Peer& added = *peer;
        connect(added.notifier, &QSocketNotifier::activated, this, [this, &added] { Read(added); });
        m_waiting.push_back(std::move(peer));
        if (!m_expiry.isActive())
            m_expiry.start(kWaitForRequest);
        // The request is often there already.
        Read(added);
    }
}

void RunningCopy::Read(Peer& peer)
{
    char buffer[512];
    for (;;) {
        const std::size_t room = std::min(sizeof buffer, kLongestRequest + 1 - peer.request.size());
        const ssize_t got = ::recv(peer.descriptor.Get(), buffer, room, 0);
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            Drop(peer);
            return;
        }
        peer.request.append(buffer, static_cast<std::size_t>(got));
        if (const std::size_t end = peer.request.find(kEnd); end != std::string::npos) {
            const std::string request = peer.request.substr(0, end);
            const bool importing =
                request.starts_with(kImport) && request.size() > kImport.size() && request[kImport.size()] == '/';
            if (request != kRaise && !importing) {
                Drop(peer);
                return;
            }
            if (m_raiser)
                m_raiser();
            (void)::send(peer.descriptor.Get(), kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
            Drop(peer);
            if (importing)
                ImportLater(request.substr(kImport.size()));
            return;
        }
        // A request is a path at the longest; anything longer is no request.
        if (peer.request.size() > kLongestRequest) {
            Drop(peer);
            return;
        }
    }
}

void RunningCopy::ImportLater(const std::string& path)
{
    // After the answer, since the import dialog runs an event loop of its own.
    if (m_importer)
        QTimer::singleShot(0, this, [this, path] { m_importer(path); });
}

void RunningCopy::Drop(const Peer& peer)
{
    const auto found = std::find_if(m_waiting.begin(), m_waiting.end(),
                                    [&peer](const std::unique_ptr<Peer>& each) { return each.get() == &peer; });
    if (found != m_waiting.end())
        m_waiting.erase(found);
}

void RunningCopy::DropExpired()
{
    const Clock::time_point now = Clock::now();
    while (!m_waiting.empty() && m_waiting.front()->deadline <= now)
        m_waiting.pop_front();
    if (!m_waiting.empty())
        m_expiry.start(std::chrono::ceil<std::chrono::milliseconds>(m_waiting.front()->deadline - now));
}
