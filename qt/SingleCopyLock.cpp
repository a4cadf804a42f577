#include "qt/SingleCopyLock.h"

#include <QDir>
#include <QStandardPaths>

SingleCopyLock::SingleCopyLock()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_path = folder + QStringLiteral("/velmora-lotto-analyzer.lock");
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a dead owner makes the lock stale, never its age: the first copy may run for days.
    m_lock->setStaleLockTime(0);
}

LockOutcome SingleCopyLock::Acquire()
{
    if (m_lock->tryLock(0))
        return LockOutcome::Acquired;
    if (m_lock->error() == QLockFile::LockFailedError)
        return LockOutcome::HeldByAnotherCopy;
    // A folder we cannot write must not keep the user from working.
    return LockOutcome::Unavailable;
}
