#include "qt/HistoryFileStore.h"

#include "history/FileDescriptor.h"
#include "history/HistoryFile.h"
#include "history/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Text(const QString& text)
{
    return text.toStdString();
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What the system says went wrong, with what a size limit means for the user.
QString WriteReason(int error)
{
    QString reason = SystemReason(error);
    if (error == EFBIG)
        reason += QStringLiteral(" (the file size limit set for the analyzer, ulimit -f, is reached)");
    return reason;
}

bool IsOlder(const std::timespec& time, const std::timespec& than)
{
    return time.tv_sec < than.tv_sec || (time.tv_sec == than.tv_sec && time.tv_nsec < than.tv_nsec);
}

// Every byte of `text`, or the error that stopped the writing.
int WriteWhole(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

} // namespace

QString HistoryFileStore::UserDataFolder()
{
    // A relative XDG_DATA_HOME is invalid and must be ignored, or the history would
    // depend on the folder the program was started from.
    const QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!base.isEmpty() && QDir::isRelativePath(base))
        qunsetenv("XDG_DATA_HOME");
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

HistoryFileStore::HistoryFileStore(QString folder)
    : m_folder(std::move(folder))
    , m_lock(m_folder)
{
    // A file size limit (ulimit -f) would kill the program in the middle of a save;
    // ignored, the write fails with EFBIG and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
    clock_gettime(CLOCK_REALTIME, &m_created);
}

QString HistoryFileStore::FilePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

Locking HistoryFileStore::TakeLock()
{
    Locking locking = m_lock.Acquire();
    if (locking.outcome == LockOutcome::Acquired)
        return locking;
    m_mayRemoveLeftovers = false;
    if (locking.outcome == LockOutcome::HeldByAnotherCopy) {
        m_saveBlocked = "Another copy of the analyzer holds the history file.";
        return locking;
    }
    m_saveBlocked = "The analyzer saves nothing in this run: it could not take the lock that keeps two copies "
                    "from saving over each other's draws, since "
        + locking.problem + ".";
    m_lockNotice = "The analyzer cannot tell whether another copy of it uses the history file\n"
        + Text(QDir::toNativeSeparators(FilePath())) + "\nsince " + locking.problem
        + ".\n\nSo that two copies never save over each other's draws, this copy saves nothing: the draws you "
          "enter stay in it until it closes, and the file on disk is left as it is.";
    return locking;
}

HistoryLoading HistoryFileStore::Load()
{
    if (m_mayRemoveLeftovers)
        RemoveUnfinishedSaves();
    const FileReading file = TextFile::Read(QFile::encodeName(FilePath()).toStdString(), HistoryFile::kMaxFileBytes);
    switch (file.outcome) {
    case FileOutcome::Missing:
        return {LoadOutcome::Missing, DrawHistory::BuiltIn(), {}};
    case FileOutcome::Unreadable:
        return LeaveUnreadFile(QString::fromStdString(file.problem));
    case FileOutcome::Refused:
        return RejectFile(QString::fromStdString(file.problem));
    case FileOutcome::Read:
        break;
    }
    HistoryFileReading reading = HistoryFile::Read(file.text);
    if (reading.outcome == ReadOutcome::Damaged) {
        QString where = reading.line > 0 ? QStringLiteral("line %1: ").arg(reading.line) : QString();
        return RejectFile(where + QString::fromStdString(reading.problem));
    }
    return {LoadOutcome::Loaded, DrawHistory::FromArchive(std::move(reading.draws)), {}};
}

void HistoryFileStore::RemoveUnfinishedSaves() const
{
    // A save that was cut off (the program killed, the machine down) leaves its
    // temporary file beside the history, which it never replaced. Only a file with
    // the store's own name, a regular one made before this store, can be one; the
    // lock keeps any other copy from saving meanwhile. Whatever else lies in the
    // folder is the user's. The store's name is the prefix and six characters, in
    // exactly that case, matched by hand: a name filter would compile a regular
    // expression at every start.
    const QString prefix = QString::fromLatin1(kSavingPrefix);
    const QDir folder(m_folder);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat info {};
        if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && IsOlder(info.st_mtim, m_created))
            ::unlink(path.constData());
    }
}

HistoryLoading HistoryFileStore::RejectFile(const QString& problem)
{
    const QString path = QDir::toNativeSeparators(FilePath());
    const QString kept = KeptName();
    QString what = QStringLiteral("The history file\n%1\ncannot be used: %2.\n\n").arg(path, problem);
    if (QFile::rename(FilePath(), kept)) {
        what += QStringLiteral("It has been kept, unchanged, as\n%1\n").arg(QDir::toNativeSeparators(kept));
    } else {
        what += QStringLiteral("It could not be renamed, so it stays where it is and the analyzer will not "
                               "save over it.\n");
        if (m_saveBlocked.empty())
            m_saveBlocked = Text(QStringLiteral("The history file %1 was not used when the analyzer started (%2) and "
                                                "could not be moved away, so the analyzer does not write over it. "
                                                "Move or mend that file, then start the analyzer again.")
                                     .arg(path, problem));
    }
    what += QStringLiteral("\nThe analyzer starts with its built-in history (217 draws, to Wednesday April 2, 1997).");
    return {LoadOutcome::Damaged, DrawHistory::BuiltIn(), Text(what)};
}

HistoryLoading HistoryFileStore::LeaveUnreadFile(const QString& problem)
{
    // Renaming cannot make a file readable; it stays where the user can mend it.
    const QString path = QDir::toNativeSeparators(FilePath());
    if (m_saveBlocked.empty())
        m_saveBlocked = Text(QStringLiteral("The history file %1 was not used when the analyzer started (%2), "
                                            "so the analyzer does not write over it. Make it readable, then start "
                                            "the analyzer again.")
                                 .arg(path, problem));
    const QString what = QStringLiteral("The history file\n%1\ncannot be used: %2.\n\nIt stays where it is, and the "
                                        "analyzer will not save over it. Make it readable, then start the analyzer "
                                        "again.\n\nThe analyzer starts with its built-in history (217 draws, to "
                                        "Wednesday April 2, 1997).")
                             .arg(path, problem);
    return {LoadOutcome::Unreadable, DrawHistory::BuiltIn(), Text(what)};
}

QString HistoryFileStore::KeptName() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir folder(m_folder);
    QString name = folder.filePath(QStringLiteral("draws.damaged-%1.txt").arg(stamp));
    for (int extra = 2; QFileInfo::exists(name); ++extra)
        name = folder.filePath(QStringLiteral("draws.damaged-%1-%2.txt").arg(stamp).arg(extra));
    return name;
}

HistorySaving HistoryFileStore::Save(const DrawHistory& history)
{
    if (!m_saveBlocked.empty())
        return {SaveOutcome::Failed, m_saveBlocked};
    const QString shown = QDir::toNativeSeparators(FilePath());
    const auto failed = [&shown](const QString& reason) {
        return HistorySaving{SaveOutcome::Failed,
                             Text(QStringLiteral("The history file %1 cannot be written: %2.").arg(shown, reason))};
    };
    if (!QDir().mkpath(m_folder))
        return {SaveOutcome::Failed,
                Text(QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(m_folder)))};
    // A history file that is a link to another place is saved where the link points.
    QString target = FilePath();
    if (const QFileInfo link(target); link.isSymLink() && link.exists())
        target = link.canonicalFilePath();
    const QString targetFolder = QFileInfo(target).absolutePath();
    QByteArray temporary = QFile::encodeName(QDir(targetFolder).filePath(QString::fromLatin1(kSavingPrefix)))
        + QByteArrayLiteral("XXXXXX");
    const int created = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (created < 0)
        return failed(SystemReason(errno));
    FileDescriptor file(created);
    const QByteArray targetName = QFile::encodeName(target);
    const auto abandon = [&](int error) {
        ::unlink(temporary.constData());
        return failed(WriteReason(error));
    };
    struct stat old {};
    const mode_t mode = ::stat(targetName.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(file.Get(), mode) != 0)
        return abandon(errno);
    if (const int error = WriteWhole(file.Get(), HistoryFile::Text(history)); error != 0)
        return abandon(error);
    if (::fdatasync(file.Get()) != 0)
        return abandon(errno);
    if (const int error = file.Close(); error != 0)
        return abandon(error);
    if (::rename(temporary.constData(), targetName.constData()) != 0)
        return abandon(errno);
    return {SaveOutcome::Saved, {}};
}
