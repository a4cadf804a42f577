#include "qt/SingleCopyLock.h"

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
    if (m_descriptor >= 0)
        return {LockOutcome::Acquired, {}};
    const std::string folder = QDir::toNativeSeparators(m_folder).toStdString();
    if (!QDir().mkpath(m_folder))
        return {LockOutcome::Unavailable, "the folder " + folder + " cannot be created"};
    const int descriptor = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return {LockOutcome::Unavailable, "the folder " + folder + " cannot be opened: " + SystemReason(errno)};
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = descriptor;
        return {LockOutcome::Acquired, {}};
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return {LockOutcome::HeldByAnotherCopy, {}};
    return LockFileInFolder();
}

Locking SingleCopyLock::LockFileInFolder()
{
    // Only a file open for writing can be locked on such file systems; the file's
    // content never matters, so an old or damaged one does as well as a new one.
    const QString path = QDir(m_folder).filePath(QString::fromLatin1(kLockFileName));
    const std::string shownPath = QDir::toNativeSeparators(path).toStdString();
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return {LockOutcome::Unavailable, "the lock file " + shownPath + " cannot be opened: " + SystemReason(errno)};
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = descriptor;
        return {LockOutcome::Acquired, {}};
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return {LockOutcome::HeldByAnotherCopy, {}};
    return {LockOutcome::Unavailable, "the lock file " + shownPath + " cannot be locked: " + SystemReason(error)};
}
