#include "storage/HistoryFileStore.h"

#include "storage/FileWriter.h"
#include "history/HistoryDifference.h"
#include "history/HistoryFile.h"
#include "storage/ShownName.h"
#include "storage/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What every message about a history file not used ends with.
const QString kStartsOnBuiltIn =
    QStringLiteral("The analyzer starts with its built-in history (217 draws, to Wednesday April 2, 1997).");

std::string Text(const QString& text)
{
    return text.toStdString();
}

// A path as messages show it: its bytes, control characters escaped.
std::string Shown(const QString& path)
{
    return ShownName(QFile::encodeName(QDir::toNativeSeparators(path)).toStdString());
}

bool IsOlder(const std::timespec& time, const std::timespec& than)
{
    return time.tv_sec < than.tv_sec || (time.tv_sec == than.tv_sec && time.tv_nsec < than.tv_nsec);
}

// The home folder to keep the data under when XDG_DATA_HOME names none: HOME when it
// is an absolute path, else the account's own. The root folder is no home: data kept
// there would lie in /.local, beside the system's folders.
QString HomeFolder()
{
    QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty() || QDir::isRelativePath(home)) {
        const passwd* account = ::getpwuid(::geteuid());
        home = account != nullptr && account->pw_dir != nullptr ? QFile::decodeName(account->pw_dir) : QString();
    }
    if (home.isEmpty() || QDir::isRelativePath(home) || QDir::cleanPath(home) == QStringLiteral("/"))
        return {};
    return home;
}

// A change the caller did not name, named by its draws: "new draw of 1997-04-05",
// "correction of 1997-04-02", or how many draws it adds, removes and replaces.
std::string ChangeWords(std::span<const DrawNumbers> before, std::span<const DrawNumbers> after)
{
    const HistoryDifference difference = HistoryDifference::Between(before, after);
    if (difference.added == 1 && difference.removed == 0 && difference.replaced == 0)
        return "new draw of " + HistoryFile::DateField(static_cast<int>(after.size()) - 1);
    if (difference.added == 0 && difference.removed == 0 && difference.replaced == 1) {
        std::size_t index = 0;
        while (index < after.size() && before[index] == after[index])
            ++index;
        return "correction of " + HistoryFile::DateField(static_cast<int>(index));
    }
    return difference.Words();
}

} // namespace

QString HistoryFileStore::UserDataFolder()
{
    // A relative XDG_DATA_HOME is invalid and must be ignored, or the history would
    // depend on the folder the program was started from.
    const QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (!base.isEmpty() && QDir::isRelativePath(base))
        qunsetenv("XDG_DATA_HOME");
    if (qEnvironmentVariable("XDG_DATA_HOME").isEmpty()) {
        const QString home = HomeFolder();
        if (home.isEmpty())
            return {};
        qputenv("HOME", QFile::encodeName(home));
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

bool HistoryFileStore::OwnsName(std::string_view name)
{
    return name == kFileName || name == VersionFolder::kFolderName || name == SingleCopyLock::kLockFileName || name.starts_with(kSavingPrefix)
           || name.starts_with(kKeptPrefix);
}

HistoryFileStore::HistoryFileStore(QString folder)
    : m_folder(std::move(folder))
    , m_lock(m_folder)
{
    clock_gettime(CLOCK_REALTIME, &m_created);
    ProtectFolder(m_folder);
}

void HistoryFileStore::ProtectFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    FileWriter::Protect(QFile::encodeName(folder).toStdString(), &HistoryFileStore::OwnsName);
    FileWriter::Protect(
        QFile::encodeName(QDir(folder).filePath(QString::fromLatin1(VersionFolder::kFolderName))).toStdString(),
        &VersionFolder::OwnsName);
}

QString HistoryFileStore::FilePath() const
{
    if (m_folder.isEmpty())
        return {};
    return QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

QString HistoryFileStore::UserHistoryPath()
{
    const QString folder = UserDataFolder();
    if (folder.isEmpty())
        return {};
    ProtectFolder(folder);
    return QDir(folder).filePath(QString::fromLatin1(kFileName));
}

Locking HistoryFileStore::TakeLock()
{
    std::string folderProblem = m_folder.isEmpty()
        ? "there is no home folder to keep it in: HOME is not set, or is the root folder, and XDG_DATA_HOME names no folder"
        : FileWriter::MakeFolder(QFile::encodeName(m_folder).toStdString());
    if (!folderProblem.empty()) {
        m_mayRemoveLeftovers = false;
        const std::string folder = m_folder.isEmpty() ? std::string() : " " + Shown(m_folder);
        m_saveBlocked = "The analyzer saves nothing in this run: its data folder" + folder + " cannot be used, since "
            + folderProblem + ".";
        m_lockNotice = "The analyzer cannot keep your draws: its data folder" + folder + " cannot be used, since "
            + folderProblem + ".\n\nIt starts with its built-in history; the draws you enter stay in it until it "
              "closes. Set XDG_DATA_HOME to a folder you may write, then start the analyzer again.";
        return {LockOutcome::NoFolder, "the data folder" + folder + " cannot be used: " + folderProblem};
    }
    Locking locking = m_lock.Acquire();
    if (locking.outcome == LockOutcome::Acquired) {
        m_locked = true;
        if (m_mayRemoveLeftovers)
            RemoveUnfinishedSaves();
        // Once is enough: the lock keeps any other copy from leaving new ones meanwhile.
        m_mayRemoveLeftovers = false;
        return locking;
    }
    m_mayRemoveLeftovers = false;
    if (locking.outcome == LockOutcome::HeldByAnotherCopy) {
        m_saveBlocked = "Another copy of the analyzer holds the history file.";
        return locking;
    }
    m_saveBlocked = "The analyzer saves nothing in this run: it could not take the lock that keeps two copies "
                    "from saving over each other's draws, since "
        + locking.problem + ".";
    m_lockNotice = "The analyzer cannot tell whether another copy of it uses the history file\n" + Shown(FilePath())
        + "\nsince " + locking.problem
        + ".\n\nSo that two copies never save over each other's draws, this copy saves nothing: the draws you "
          "enter stay in it until it closes, and the file on disk is left as it is.";
    return locking;
}

std::string HistoryFileStore::LockHolder() const
{
    return m_lock.Holder();
}

HistoryLoading HistoryFileStore::Load()
{
    if (m_mayRemoveLeftovers)
        RemoveUnfinishedSaves();
    const FileReading file = TextFile::Read(QFile::encodeName(FilePath()).toStdString(), HistoryFile::kMaxFileBytes);
    switch (file.outcome) {
    case FileOutcome::Missing:
        if (const QFileInfo link(FilePath()); link.isSymLink())
            return LeaveDanglingLink(link.symLinkTarget());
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
    const auto removeIn = [this](const QString& folderPath, const QString& prefix) {
        const QDir folder(folderPath);
        for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
            if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
                continue;
            const QByteArray path = QFile::encodeName(folder.filePath(name));
            struct stat info {};
            if (::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
                && IsOlder(info.st_mtim, m_created))
                ::unlink(path.constData());
        }
    };
    removeIn(m_folder, QString::fromLatin1(kSavingPrefix));
    removeIn(QFile::decodeName(QByteArray::fromStdString(VersionsFolder().Path())),
             QString::fromLatin1(VersionFolder::kSavingPrefix));
}

HistoryLoading HistoryFileStore::RejectFile(const QString& problem)
{
    const QString path = QString::fromStdString(Shown(FilePath()));
    const QString kept = KeptName();
    QString what = QStringLiteral("The history file\n%1\ncannot be used: %2.\n\n").arg(path, problem);
    if (QFile::rename(FilePath(), kept)) {
        what += QStringLiteral("It has been kept, unchanged, as\n%1\n").arg(QString::fromStdString(Shown(kept)));
    } else {
        what += QStringLiteral("It could not be renamed, so it stays where it is and the analyzer will not "
                               "save over it.\n");
        if (m_saveBlocked.empty())
            m_saveBlocked = Text(QStringLiteral("The history file %1 was not used when the analyzer started (%2) and "
                                                "could not be moved away, so the analyzer does not write over it. "
                                                "Move or mend that file, then start the analyzer again.")
                                     .arg(path, problem));
    }
    what += QStringLiteral("\n") + kStartsOnBuiltIn;
    return {LoadOutcome::Damaged, DrawHistory::BuiltIn(), Text(what)};
}

HistoryLoading HistoryFileStore::LeaveUnreadFile(const QString& problem)
{
    // Renaming cannot make a file readable; it stays where the user can mend it.
    const QString path = QString::fromStdString(Shown(FilePath()));
    return LeaveInPlace(QStringLiteral("The history file %1 was not used when the analyzer started (%2), so the "
                                       "analyzer does not write over it. Make it readable, then start the analyzer "
                                       "again.")
                            .arg(path, problem),
                        QStringLiteral("The history file\n%1\ncannot be used: %2.\n\nIt stays where it is, and the "
                                       "analyzer will not save over it. Make it readable, then start the analyzer "
                                       "again.")
                            .arg(path, problem));
}

QString HistoryFileStore::KeptName() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir folder(m_folder);
    const QString prefix = QString::fromLatin1(kKeptPrefix);
    QString name = folder.filePath(QStringLiteral("%1%2.txt").arg(prefix, stamp));
    for (int extra = 2; QFileInfo::exists(name); ++extra)
        name = folder.filePath(QStringLiteral("%1%2-%3.txt").arg(prefix, stamp).arg(extra));
    return name;
}

HistoryLoading HistoryFileStore::LeaveDanglingLink(const QString& target)
{
    // Saving through the link would create a file where the link points, perhaps on
    // the empty mount point of a drive that is not there, and hide the real history
    // once the drive is back; so nothing is saved in this run.
    const QString path = QString::fromStdString(Shown(FilePath()));
    const QString where = QString::fromStdString(Shown(target));
    return LeaveInPlace(QStringLiteral("The history file %1 is a link to %2, which was not there when the analyzer "
                                       "started, so the analyzer saves nothing in this run. Connect the drive or "
                                       "folder it points to, then start the analyzer again.")
                            .arg(path, where),
                        QStringLiteral("The history file\n%1\nis a link to\n%2\nwhich is not there (is the drive it "
                                       "lies on connected?).\n\nThe analyzer saves nothing in this run, so the link "
                                       "stays as it is. Connect the drive or folder it points to, then start the "
                                       "analyzer again.")
                            .arg(path, where));
}

HistoryLoading HistoryFileStore::LeaveInPlace(const QString& saveRefusal, const QString& message)
{
    if (m_saveBlocked.empty())
        m_saveBlocked = Text(saveRefusal);
    return {LoadOutcome::Unreadable, DrawHistory::BuiltIn(), Text(message + QStringLiteral("\n\n") + kStartsOnBuiltIn)};
}

HistorySaving HistoryFileStore::Save(const DrawHistory& history, std::string_view change)
{
    if (HistorySaving refused = SaveRefusal(); refused.outcome == SaveOutcome::Failed)
        return refused;
    // The comment lines the user wrote into the file stay where they were.
    const FileReading replaced = TextFile::Read(QFile::encodeName(FilePath()).toStdString(), HistoryFile::kMaxFileBytes);
    const std::string text =
        HistoryFile::Text(history, replaced.outcome == FileOutcome::Read ? replaced.text : std::string_view());
    return Replace(replaced, text, history.DrawArchive(), change);
}

std::vector<HistoryVersion> HistoryFileStore::Versions() const
{
    return VersionsFolder().List();
}

HistorySaving HistoryFileStore::Restore(const HistoryVersion& version, std::string_view change)
{
    if (HistorySaving refused = SaveRefusal(); refused.outcome == SaveOutcome::Failed)
        return refused;
    const VersionFolder versions = VersionsFolder();
    const HistoryVersion checked = versions.Read(version.name);
    if (!checked.history)
        return {SaveOutcome::Failed, "Nothing was restored: " + checked.problem + "."};
    const FileReading replaced = TextFile::Read(QFile::encodeName(FilePath()).toStdString(), HistoryFile::kMaxFileBytes);
    return Replace(replaced, versions.Bytes(version.name), checked.history->DrawArchive(), change);
}

VersionFolder HistoryFileStore::VersionsFolder() const
{
    return VersionFolder(QFile::encodeName(QDir(m_folder).filePath(QString::fromLatin1(VersionFolder::kFolderName)))
                             .toStdString());
}

HistorySaving HistoryFileStore::SaveRefusal() const
{
    if (!m_saveBlocked.empty())
        return {SaveOutcome::Failed, m_saveBlocked};
    if (m_locked && !m_lock.StillAtItsPath())
        return {SaveOutcome::Failed,
                "The data folder " + Shown(m_folder) + " was moved, removed or replaced while the analyzer ran, so "
                    "another copy may be using the folder now at that place; the analyzer saves nothing there. Your "
                    "draws stay in this copy until it closes; close it and start the analyzer again."};
    if (const std::string problem = FileWriter::MakeFolder(QFile::encodeName(m_folder).toStdString()); !problem.empty())
        return {SaveOutcome::Failed, "The history file " + Shown(FilePath()) + " cannot be written: " + problem + "."};
    return {};
}

HistorySaving HistoryFileStore::Replace(const FileReading& replaced, const std::string& text,
                                        std::span<const DrawNumbers> draws, std::string_view change)
{
    const std::string shown = Shown(FilePath());
    if (replaced.outcome == FileOutcome::Read && replaced.text == text)
        return {};
    if (replaced.outcome == FileOutcome::Refused || replaced.outcome == FileOutcome::Unreadable)
        return {SaveOutcome::Failed, "The history file " + shown + " cannot be written: " + replaced.problem + "."};
    // No file yet: the history it replaces is the built-in one the analyzer started on.
    const std::string before =
        replaced.outcome == FileOutcome::Read ? replaced.text : HistoryFile::Text(DrawHistory::BuiltIn());
    const HistoryFileReading old = HistoryFile::Read(before);
    const std::string what = change.empty() ? ChangeWords(old.draws, draws) : std::string(change);
    const VersionFolder versions = VersionsFolder();
    const VersionFolder::Kept kept = versions.Keep(before, what);
    if (!kept.problem.empty())
        return {SaveOutcome::Failed, "The history file " + shown + " cannot be written: the version of it that lets "
                                         "the change be undone cannot be kept in " + ShownName(versions.Path()) + ": "
                                         + kept.problem + "; the file is left as it was."};
    const std::string path = QFile::encodeName(FilePath()).toStdString();
    if (const std::string problem = FileWriter::ReplaceFile(path, text, kSavingPrefix); !problem.empty()) {
        versions.Discard(kept.name);
        return {SaveOutcome::Failed, "The history file " + shown + " cannot be written: " + problem + "."};
    }
    versions.Prune();
    return {SaveOutcome::Saved, {}};
}
