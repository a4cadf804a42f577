#include "storage/SingleCopyLock.h"

#include "storage/FileDescriptor.h"
#include "storage/FileWriter.h"
#include "storage/ShownName.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    const QByteArray path = QFile::encodeName(m_folder);
    const std::string folder = ShownName(path.toStdString());
    if (const std::string problem = FileWriter::MakeFolder(path.toStdString()); !problem.empty())
        return {LockOutcome::Unavailable, "the folder " + folder + " cannot be created: " + problem};
    FileDescriptor opened(::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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
    const std::string what = "the lock file " + ShownName(QFile::encodeName(path).toStdString());
    FileDescriptor opened(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (opened.Get() < 0)
        return {LockOutcome::Unavailable, what + " cannot be opened: " + SystemReason(errno)};
    return Lock(opened, what);
}

Locking SingleCopyLock::Lock(FileDescriptor& opened, const std::string& what)
{
    if (::flock(opened.Get(), LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = opened.Release();
        m_lockedPath = what.starts_with("the lock file") ? QDir(m_folder).filePath(QString::fromLatin1(kLockFileName))
                                                         : m_folder;
        return {LockOutcome::Acquired, {}};
    }
    if (errno == EWOULDBLOCK)
        return {LockOutcome::HeldByAnotherCopy, {}};
    return {LockOutcome::Unavailable, what + " cannot be locked: " + SystemReason(errno)};
}

bool SingleCopyLock::StillAtItsPath() const
{
    if (m_descriptor < 0)
        return false;
    struct stat held {};
    struct stat there {};
    return ::fstat(m_descriptor, &held) == 0 && ::stat(QFile::encodeName(m_lockedPath).constData(), &there) == 0
           && held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

std::string SingleCopyLock::Holder() const
{
    // /proc/locks names the process of every lock by device and inode:
    // "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF", device numbers in hex.
    const QString lockFile = QDir(m_folder).filePath(QString::fromLatin1(kLockFileName));
    std::vector<std::string> keys;
    for (const QString& candidate : {m_folder, lockFile}) {
        struct stat info {};
        if (::stat(QFile::encodeName(candidate).constData(), &info) != 0)
            continue;
        char key[64];
        std::snprintf(key, sizeof key, "%02x:%02x:%lu", major(info.st_dev), minor(info.st_dev),
                      static_cast<unsigned long>(info.st_ino));
        keys.emplace_back(key);
    }
    QFile locks(QStringLiteral("/proc/locks"));
    if (keys.empty() || !locks.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] != "FLOCK")
            continue;
        if (std::find(keys.begin(), keys.end(), fields[5].toStdString()) == keys.end())
            continue;
        bool isNumber = false;
        const int process = fields[4].toInt(&isNumber);
        if (!isNumber || process <= 0)
            return {};
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(process));
        const QList<QByteArray> words =
            commandLine.open(QIODevice::ReadOnly) ? commandLine.readAll().split('\0') : QList<QByteArray>{};
        const std::string id = "process " + std::to_string(process);
        // Of the commands, only those that change the history hold the lock, and only
        // while they change it.
        for (const char* command : {"import", "restore", "remove-newest"})
            if (words.size() > 1 && words.mid(1).contains(command))
                return std::string("'lotto-analyzer ") + command + "' (" + id + ")";
        return "the analyzer (" + id + ")";
    }
    return {};
}
