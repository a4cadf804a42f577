#include "storage/HistoryFileStore.h"

#include "history/HistoryDifference.h"
#include "history/HistoryFile.h"
#include "history/ShownName.h"
#include "storage/FileWriter.h"
#include "storage/PathName.h"
#include "storage/TextFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What every message about a history file not used ends with.
constexpr const char* kStartsOnBuiltIn =
    "The analyzer starts with its built-in history (217 draws, to Wednesday April 2, 1997).";

bool IsOlder(const std::timespec& time, const std::timespec& than)
{
    return time.tv_sec < than.tv_sec || (time.tv_sec == than.tv_sec && time.tv_nsec < than.tv_nsec);
}

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The home folder to keep the data under when XDG_DATA_HOME names none: HOME when it
// is an absolute path, else the account's own. The root folder is no home: data kept
// there would lie in /.local, beside the system's folders.
std::string HomeFolder()
{
    std::string home = Variable("HOME");
    if (!home.starts_with('/')) {
        const passwd* account = ::getpwuid(::geteuid());
        home = account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
    }
    if (!home.starts_with('/') || CleanedPath(home) == "/")
        return {};
    return home;
}

} // namespace

std::string HistoryFileStore::UserDataFolder()
{
    // A relative XDG_DATA_HOME is invalid and must be ignored, or the history would
    // depend on the folder the program was started from. The environment is mended as
    // well as read, so the rest of the program (the file dialogs' first folder) finds
    // the same home folder as the history.
    if (const std::string base = Variable("XDG_DATA_HOME"); !base.empty() && !base.starts_with('/'))
        ::unsetenv("XDG_DATA_HOME");
    if (const std::string base = Variable("XDG_DATA_HOME"); !base.empty())
        return base + "/" + kDataFolderName;
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    ::setenv("HOME", home.c_str(), 1);
    return JoinedPath(CleanedPath(home), std::string(".local/share/") + kDataFolderName);
}

bool HistoryFileStore::OwnsName(std::string_view name)
{
    return name == kFileName || name == VersionFolder::kFolderName || name == SingleCopyLock::kLockFileName
           || name.starts_with(kSavingPrefix) || name.starts_with(kKeptPrefix);
}

HistoryFileStore::HistoryFileStore(std::string folder)
    : m_folder(std::move(folder))
    , m_lock(m_folder)
{
    // The coarse clock is the one the system stamps files with: a file made after this
    // moment can bear a time a little earlier than the fine clock's.
    clock_gettime(CLOCK_REALTIME_COARSE, &m_created);
    ProtectFolder(m_folder);
}

void HistoryFileStore::ProtectFolder(const std::string& folder)
{
    if (folder.empty())
        return;
    FileWriter::Protect(folder, &HistoryFileStore::OwnsName);
    FileWriter::Protect(JoinedPath(folder, VersionFolder::kFolderName), &VersionFolder::OwnsName);
}

std::string HistoryFileStore::FilePath() const
{
    if (m_folder.empty())
        return {};
    return JoinedPath(m_folder, kFileName);
}

std::string HistoryFileStore::UserHistoryPath()
{
    const std::string folder = UserDataFolder();
    if (folder.empty())
        return {};
    ProtectFolder(folder);
    return JoinedPath(folder, kFileName);
}

Locking HistoryFileStore::TakeLock()
{
    std::string folderProblem = m_folder.empty() ? "there is no home folder to keep it in: HOME is not set, or is the "
                                                   "root folder, and XDG_DATA_HOME names no folder"
                                                 : FileWriter::MakeFolder(m_folder);
    if (!folderProblem.empty()) {
        m_mayRemoveLeftovers = false;
        const std::string folder = m_folder.empty() ? std::string() : " " + ShownName(m_folder);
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
    m_saveBlocked =
        "The analyzer saves nothing in this run: it could not take the lock that keeps two copies "
        "from saving over each other's draws, since "
        + locking.problem + ".";
    m_lockNotice = "The analyzer cannot tell whether another copy of it uses the history file\n" + ShownName(FilePath())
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
    const FileReading file = TextFile::Read(FilePath(), HistoryFile::kMaxFileBytes);
    switch (file.outcome) {
    case FileOutcome::Missing:
        if (const std::string target = LinkTarget(FilePath()); !target.empty())
            return LeaveDanglingLink(target);
        return {LoadOutcome::Missing, DrawHistory::BuiltIn(), {}};
    case FileOutcome::Unreadable: return LeaveUnreadFile(file.problem);
    case FileOutcome::Refused: return RejectFile(file.problem);
    case FileOutcome::Read: break;
    }
    HistoryFileReading reading = HistoryFile::Read(file.text);
    if (reading.outcome == ReadOutcome::Damaged) {
        const std::string where = reading.line > 0 ? "line " + std::to_string(reading.line) + ": " : std::string();
        return RejectFile(where + reading.problem);
    }
    Remember(file.text, reading.draws);
    return {LoadOutcome::Loaded, DrawHistory::FromArchive(std::move(reading.draws)), {}};
}

void HistoryFileStore::RemoveUnfinishedSaves() const
{
    // A save that was cut off (the program killed, the machine down) leaves its
    // temporary file beside the history, which it never replaced. Only a file with
    // the store's own name, a regular one made before this store, can be one; the
    // lock keeps any other copy from saving meanwhile. Whatever else lies in the
    // folder is the user's. The store's name is the prefix and six characters, in
    // exactly that case.
    const auto removeIn = [this](const std::string& folderPath, std::string_view prefix) {
        DIR* folder = folderPath.empty() ? nullptr : ::opendir(folderPath.c_str());
        if (folder == nullptr)
            return;
        while (const dirent* entry = ::readdir(folder)) {
            const std::string_view name = entry->d_name;
            if (name.size() != prefix.size() + 6 || !name.starts_with(prefix))
                continue;
            const std::string path = JoinedPath(folderPath, name);
            struct stat info {};
            if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
                && IsOlder(info.st_mtim, m_created))
                ::unlink(path.c_str());
        }
        ::closedir(folder);
    };
    removeIn(m_folder, kSavingPrefix);
    removeIn(VersionsFolder().Path(), VersionFolder::kSavingPrefix);
}

HistoryLoading HistoryFileStore::RejectFile(const std::string& problem)
{
    const std::string path = ShownName(FilePath());
    const std::string kept = KeptName();
    std::string what = "The history file\n" + path + "\ncannot be used: " + problem + ".\n\n";
    if (FileWriter::RenameWithoutReplacing(FilePath(), kept)) {
        what += "It has been kept, unchanged, as\n" + ShownName(kept) + "\n";
    } else {
        what += "It could not be renamed, so it stays where it is and the analyzer will not save over it.\n";
        if (m_saveBlocked.empty())
            m_saveBlocked = "The history file " + path + " was not used when the analyzer started (" + problem
                + ") and could not be moved away, so the analyzer does not write over it. Move or mend that file, "
                  "then start the analyzer again.";
    }
    what += std::string("\n") + kStartsOnBuiltIn;
    return {LoadOutcome::Damaged, DrawHistory::BuiltIn(), what};
}

HistoryLoading HistoryFileStore::LeaveUnreadFile(const std::string& problem)
{
    // Renaming cannot make a file readable; it stays where the user can mend it.
    const std::string path = ShownName(FilePath());
    return LeaveInPlace("The history file " + path + " was not used when the analyzer started (" + problem
                            + "), so the analyzer does not write over it. Make it readable, then start the analyzer "
                              "again.",
                        "The history file\n" + path + "\ncannot be used: " + problem
                            + ".\n\nIt stays where it is, and the analyzer will not save over it. Make it readable, "
                              "then start the analyzer again.");
}

std::string HistoryFileStore::KeptName() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char stamp[32] = {};
    if (::localtime_r(&now, &local) != nullptr)
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string prefix = JoinedPath(m_folder, kKeptPrefix) + stamp;
    std::string name = prefix + ".txt";
    struct stat info {};
    for (int extra = 2; ::lstat(name.c_str(), &info) == 0; ++extra)
        name = prefix + "-" + std::to_string(extra) + ".txt";
    return name;
}

HistoryLoading HistoryFileStore::LeaveDanglingLink(const std::string& target)
{
    // Saving through the link would create a file where the link points, perhaps on
    // the empty mount point of a drive that is not there, and hide the real history
    // once the drive is back; so nothing is saved in this run.
    const std::string path = ShownName(FilePath());
    const std::string where = ShownName(target);
    return LeaveInPlace("The history file " + path + " is a link to " + where
                            + ", which was not there when the analyzer started, so the analyzer saves nothing in this "
                              "run. Connect the drive or folder it points to, then start the analyzer again.",
                        "The history file\n" + path + "\nis a link to\n" + where
                            + "\nwhich is not there (is the drive it lies on connected?).\n\nThe analyzer saves "
                              "nothing in this run, so the link stays as it is. Connect the drive or folder it points "
                              "to, then start the analyzer again.");
}

HistoryLoading HistoryFileStore::LeaveInPlace(const std::string& saveRefusal, const std::string& message)
{
    if (m_saveBlocked.empty())
        m_saveBlocked = saveRefusal;
    return {LoadOutcome::Unreadable, DrawHistory::BuiltIn(), message + "\n\n" + kStartsOnBuiltIn};
}

HistorySaving HistoryFileStore::Save(const DrawHistory& history, std::string_view change,
                                     std::span<const DrawNumbers> onto)
{
    if (HistorySaving refused = SaveRefusal(); refused.outcome == SaveOutcome::Failed)
        return refused;
    // The comment lines the user wrote into the file stay where they were.
    const FileReading replaced = TextFile::Read(FilePath(), HistoryFile::kMaxFileBytes);
    const std::string text =
        HistoryFile::Text(history, replaced.outcome == FileOutcome::Read ? replaced.text : std::string_view());
    return Replace(replaced, text, history.DrawArchive(), change, onto, Unchanged::SameDraws);
}

std::vector<HistoryVersion> HistoryFileStore::Versions() const
{
    return VersionsFolder().List();
}

HistoryVersion HistoryFileStore::ReadWhole(const HistoryVersion& listed) const
{
    return VersionsFolder().ReadWhole(listed);
}

HistorySaving HistoryFileStore::Restore(const HistoryVersion& version, std::string_view change,
                                        std::span<const DrawNumbers> onto)
{
    if (HistorySaving refused = SaveRefusal(); refused.outcome == SaveOutcome::Failed)
        return refused;
    // Read once: the bytes checked are the bytes written.
    const HistoryVersion whole = version.history && !version.bytes.empty() ? version : ReadWhole(version);
    if (!whole.history)
        return {SaveOutcome::Failed, "Nothing was restored: " + whole.problem + "."};
    const FileReading replaced = TextFile::Read(FilePath(), HistoryFile::kMaxFileBytes);
    return Replace(replaced, whole.bytes, whole.history->DrawArchive(), change, onto, Unchanged::SameBytes);
}

VersionFolder HistoryFileStore::VersionsFolder() const
{
    // Without a data folder there are no versions either, not a folder of that name
    // wherever the program was started.
    return VersionFolder(m_folder.empty() ? std::string() : JoinedPath(m_folder, VersionFolder::kFolderName));
}

HistorySaving HistoryFileStore::SaveRefusal() const
{
    if (!m_saveBlocked.empty())
        return {SaveOutcome::Failed, m_saveBlocked};
    if (m_locked && !m_lock.StillAtItsPath())
        return {SaveOutcome::Failed,
                "The data folder " + ShownName(m_folder) + " was moved, removed or replaced while the analyzer ran, so "
                    "another copy may be using the folder now at that place; the analyzer saves nothing there. Your "
                    "draws stay in this copy until it closes; close it and start the analyzer again."};
    if (const std::string problem = FileWriter::MakeFolder(m_folder); !problem.empty())
        return {SaveOutcome::Failed,
                "The history file " + ShownName(FilePath()) + " cannot be written: " + problem + "."};
    return {};
}

HistorySaving HistoryFileStore::Replace(const FileReading& replaced, const std::string& text,
                                        std::span<const DrawNumbers> draws, std::string_view change,
                                        std::span<const DrawNumbers> onto, Unchanged unchanged)
{
    const std::string shown = ShownName(FilePath());
    if (replaced.outcome == FileOutcome::Read && replaced.text == text)
        return {};
    if (replaced.outcome == FileOutcome::Refused || replaced.outcome == FileOutcome::Unreadable)
        return {SaveOutcome::Failed, "The history file " + shown + " cannot be written: " + replaced.problem + "."};
    // No file yet: the history it replaces is the built-in one the analyzer started on.
    const std::string before =
        replaced.outcome == FileOutcome::Read ? replaced.text : HistoryFile::Text(DrawHistory::BuiltIn());
    // Bytes the store last read or wrote are not parsed again.
    const bool known = m_known && m_known->bytes == before;
    const HistoryFileReading old =
        known ? HistoryFileReading{ReadOutcome::Read, m_known->draws, 0, {}} : HistoryFile::Read(before);
    // The lock keeps other copies of the analyzer out, but not a text editor: a file
    // that no longer holds the draws the change was planned on is not saved over.
    if (!onto.empty() && !std::equal(onto.begin(), onto.end(), old.draws.begin(), old.draws.end()))
        return {SaveOutcome::Moved, "The history file " + shown + " was changed by another program after the "
                                    "analyzer read it, so the analyzer does not save over it; nothing was saved. "
                                    "Close the analyzer and start it again to work on the file as it is now."};
    // Nothing to keep a version of and nothing to write: a version would only use up
    // one of the kept ones.
    if (unchanged == Unchanged::SameDraws && old.outcome != ReadOutcome::Damaged
        && std::ranges::equal(old.draws, draws))
        return {};
    const std::string what = change.empty() ? HistoryDifference::ChangeName(old.draws, draws) : std::string(change);
    const VersionFolder versions = VersionsFolder();
    const VersionFolder::Kept kept = versions.Keep(before, what);
    if (!kept.problem.empty())
        return {SaveOutcome::Failed, "The history file " + shown + " cannot be written: the version of it that lets "
                                         "the change be undone cannot be kept in " + ShownName(versions.Path()) + ": "
                                         + kept.problem + "; the file is left as it was."};
    if (const std::string problem = FileWriter::ReplaceFile(FilePath(), text, kSavingPrefix); !problem.empty()) {
        versions.Discard(kept.name);
        return {SaveOutcome::Failed, "The history file " + shown + " cannot be written: " + problem + "."};
    }
    versions.Prune(kept.name);
    Remember(text, draws);
    return {SaveOutcome::Saved, {}};
}

void HistoryFileStore::Remember(std::string bytes, std::span<const DrawNumbers> draws)
{
    m_known = KnownFile{std::move(bytes), std::vector<DrawNumbers>(draws.begin(), draws.end())};
}
