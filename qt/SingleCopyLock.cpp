/*
 * Lets one copy at a time hold a folder, by an flock on the folder itself or, where that cannot be
 * had, on a file inside it. The lock lives as long as the open descriptor kept in m_descriptor, so
 * the system drops it even when the process crashes.
 */
#include "qt/SingleCopyLock.h"

#include "history/FileDescriptor.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

std::string SystemReason(int error)
{
    return std::strerror(error);
}

} // namespace

SingleCopyLock::SingleCopyLock(QString folder)
    : m_folder(std::move(folder))
{
}

SingleCopyLock::~SingleCopyLock()
{
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

Locking SingleCopyLock::Acquire()
{
    // A second call must not open and lock again: flock would treat the new descriptor as a rival
    // of the one already held.
    if (m_descriptor >= 0)
        return {LockOutcome::Acquired, {}};
    const std::string folder = QDir::toNativeSeparators(m_folder).toStdString();
    if (!QDir().mkpath(m_folder))
        return {LockOutcome::Unavailable, "the folder " + folder + " cannot be created"};
    // O_CLOEXEC keeps programs started from this one from inheriting the descriptor, which would
    // hold the lock after this copy ends.
    FileDescriptor opened(::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Get() < 0)
        return {LockOutcome::Unavailable, "the folder " + folder + " cannot be opened: " + SystemReason(errno)};
    Locking locking = Lock(opened, "the folder " + folder);
    // Only a file open for writing can be locked on file systems that cannot lock a
    // folder (NFS); the file's content never matters, so an old or damaged one does as
    // well as a new one.
    if (locking.outcome == LockOutcome::Unavailable)
        return LockFileInFolder();
    return locking;
}

Locking SingleCopyLock::LockFileInFolder()
{
    const QString path = QDir(m_folder).filePath(QString::fromLatin1(kLockFileName));
    const std::string what = "the lock file " + QDir::toNativeSeparators(path).toStdString();
    FileDescriptor opened(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (opened.Get() < 0)
        return {LockOutcome::Unavailable, what + " cannot be opened: " + SystemReason(errno)};
    return Lock(opened, what);
}

Locking SingleCopyLock::Lock(FileDescriptor& opened, const std::string& what)
{
    if (::flock(opened.Get(), LOCK_EX | LOCK_NB) == 0) {
        // Ownership moves to m_descriptor, so the lock outlasts opened and ends in the destructor.
        m_descriptor = opened.Release();
        return {LockOutcome::Acquired, {}};
    }
    // LOCK_NB makes flock fail at once instead of waiting. Acquire passes this outcome on without
    // trying the file, since a held folder already settles the matter.
    if (errno == EWOULDBLOCK)
        return {LockOutcome::HeldByAnotherCopy, {}};
    return {LockOutcome::Unavailable, what + " cannot be locked: " + SystemReason(errno)};
}
