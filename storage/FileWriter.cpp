#include "storage/FileWriter.h"

#include "history/ShownName.h"
#include "storage/FileDescriptor.h"
#include "storage/PathName.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct ProtectedFolder {
    std::string path;
    FileWriter::OwnsName owns;
};

std::vector<ProtectedFolder>& ProtectedFolders()
{
    static std::vector<ProtectedFolder> folders;
    return folders;
}

// An output's temporary name: this, the writing program's process id, '-' and six
// characters. The id lets a later run tell a leftover whose program is gone from
// one that another copy is still writing.
constexpr std::string_view kOutputPrefix = ".lotto-analyzer-";
constexpr int kMostLinks = 40;
// How long a FIFO's reader is waited for: 50 pauses of a tenth of a second.
constexpr int kReaderWaits = 50;
constexpr long kReaderPauseNanoseconds = 100'000'000;

std::string Reason(int error)
{
    std::string reason = std::strerror(error);
    if (error == EFBIG)
        reason += " (the file size limit set for the analyzer, ulimit -f, is reached)";
    return reason;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Where a path leads once its links are followed: the folder it lies in (a real
// path), its name there, and what is there now.
struct Place {
    enum class Kind : std::uint8_t { Missing, Present, SystemView, Failed } kind = Kind::Failed;
    std::string folder;
    std::string name;
    struct stat info {};
    std::string problem;
    std::string linkedFrom; // the path as given, when a link led elsewhere

    std::string Path() const { return JoinedPath(folder, name); }
};

Place Locate(const std::string& path)
{
    Place place;
    std::string at = path;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        const std::string folder = FolderOf(at);
        char real[PATH_MAX];
        if (::realpath(folder.c_str(), real) == nullptr) {
            const int error = errno;
            place.problem = "the folder " + ShownName(folder) + " cannot be reached (" + Reason(error) + ")";
            if (!place.linkedFrom.empty())
                place.problem = "it is a link to " + ShownName(at) + ", and " + place.problem;
            return place;
        }
        place.folder = real;
        place.name = NameOf(at);
        // /dev/stdout and /proc/self/fd/N name what a descriptor is open on, which
        // only the system can follow; they are written as given.
        if (place.folder == "/proc" || place.folder.starts_with("/proc/")) {
            place.kind = Place::Kind::SystemView;
            place.folder = FolderOf(at);
            place.name = NameOf(at);
            return place;
        }
        const std::string full = place.Path();
        if (::lstat(full.c_str(), &place.info) != 0) {
            if (errno == ENOENT) {
                place.kind = Place::Kind::Missing;
                return place;
            }
            place.problem = Reason(errno);
            return place;
        }
        if (!S_ISLNK(place.info.st_mode)) {
            place.kind = Place::Kind::Present;
            return place;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(full.c_str(), target, sizeof target - 1);
        if (length < 0) {
            place.problem = Reason(errno);
            return place;
        }
        const std::string linked(target, static_cast<std::size_t>(length));
        if (place.linkedFrom.empty())
            place.linkedFrom = path;
        at = linked.starts_with('/') ? linked : JoinedPath(place.folder, linked);
    }
    place.problem = Reason(ELOOP);
    return place;
}

// The protected file that `info` is under another name (a hard link), if any.
std::string ProtectedFileLike(const struct stat& info)
{
    if (!S_ISREG(info.st_mode))
        return {};
    for (const ProtectedFolder& guarded : ProtectedFolders()) {
        DIR* folder = ::opendir(guarded.path.c_str());
        if (folder == nullptr)
            continue;
        std::string found;
        while (const dirent* entry = ::readdir(folder)) {
            struct stat other {};
            if (guarded.owns(entry->d_name) && ::lstat(JoinedPath(guarded.path, entry->d_name).c_str(), &other) == 0
                && SameFile(info, other)) {
                found = JoinedPath(guarded.path, entry->d_name);
                break;
            }
        }
        ::closedir(folder);
        if (!found.empty())
            return "it is the same file as the analyzer's own " + ShownName(found) + "; choose another name";
    }
    return {};
}

// Why `place` may not be written over: it is something a protected folder keeps.
std::string ProtectedProblem(const Place& place)
{
    struct stat folderInfo {};
    if (::stat(place.folder.c_str(), &folderInfo) != 0)
        return {};
    for (const ProtectedFolder& guarded : ProtectedFolders()) {
        struct stat guardedInfo {};
        if (::stat(guarded.path.c_str(), &guardedInfo) == 0 && SameFile(folderInfo, guardedInfo)
            && guarded.owns(place.name))
            return "it is the analyzer's own " + ShownName(place.name) + " in its data folder "
                   + ShownName(guarded.path) + "; choose another name";
    }
    // A file with one name is the store's only by its name, checked above.
    const bool linked = place.kind == Place::Kind::Present && place.info.st_nlink > 1;
    return linked ? ProtectedFileLike(place.info) : std::string();
}

bool IsRunning(pid_t process)
{
    return ::kill(process, 0) == 0 || errno != ESRCH;
}

// The process id an output leftover's name carries, or 0 when it is no name of ours.
pid_t LeftoverProcess(std::string_view name, std::string_view target)
{
    std::string_view rest;
    if (name.starts_with(kOutputPrefix))
        rest = name.substr(kOutputPrefix.size());
    else if (!target.empty() && name.starts_with(target) && name.substr(target.size()).starts_with(".part-"))
        rest = name.substr(target.size() + 6); // the older form, TARGET.part-PID-N
    else
        return 0;
    const std::size_t dash = rest.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 9)
        return 0;
    pid_t process = 0;
    for (char digit : rest.substr(0, dash)) {
        if (digit < '0' || digit > '9')
            return 0;
        process = process * 10 + (digit - '0');
    }
    return process;
}

// Temporary files of outputs whose program was killed before it renamed them: only
// regular files of this user with the writer's name, whose program no longer runs.
void RemoveLeftovers(const std::string& folderPath, const std::string& target)
{
    DIR* folder = ::opendir(folderPath.c_str());
    if (folder == nullptr)
        return;
    std::vector<std::string> stale;
    while (const dirent* entry = ::readdir(folder)) {
        const pid_t process = LeftoverProcess(entry->d_name, target);
        if (process <= 0 || process == ::getpid() || IsRunning(process))
            continue;
        struct stat info {};
        const std::string path = JoinedPath(folderPath, entry->d_name);
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            stale.push_back(path);
    }
    ::closedir(folder);
    for (const std::string& path : stale)
        ::unlink(path.c_str());
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

enum class Flush : std::uint8_t { Lazily, ToDisk };

// Writes the bytes to a temporary file in the place's folder and renames it over the
// place: the old file or the new one, never part of one.
std::string WriteBeside(const Place& place, std::string_view bytes, const std::string& prefix, Flush flush)
{
    std::string temporary = JoinedPath(place.folder, prefix + "XXXXXX");
    const int created = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (created < 0)
        return Reason(errno);
    FileDescriptor file(created);
    const auto abandon = [&temporary](int error) {
        ::unlink(temporary.c_str());
        return Reason(error);
    };
    const bool present = place.kind == Place::Kind::Present;
    if (::fchmod(file.Get(), present ? (place.info.st_mode & 07777) : NewFileMode()) != 0)
        return abandon(errno);
    // Written by root over a user's file, the file stays the user's.
    if (present && ::geteuid() == 0 && place.info.st_uid != 0)
        (void)::fchown(file.Get(), place.info.st_uid, place.info.st_gid);
    if (const int error = FileWriter::WriteAll(file.Get(), bytes); error != 0)
        return abandon(error);
    if (flush == Flush::ToDisk && ::fdatasync(file.Get()) != 0)
        return abandon(errno);
    if (const int error = file.Close(); error != 0)
        return abandon(error);
    if (::rename(temporary.c_str(), place.Path().c_str()) != 0)
        return abandon(errno);
    if (flush == Flush::ToDisk) {
        // The rename itself is kept only once the folder reaches the disk; a folder
        // the system cannot sync (some network file systems) keeps the new name anyway.
        const FileDescriptor folder(::open(place.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder.Get() >= 0)
            (void)::fsync(folder.Get());
    }
    return {};
}

std::string KindProblem(const struct stat& info)
{
    if (S_ISDIR(info.st_mode))
        return "it is a folder";
    if (S_ISBLK(info.st_mode))
        return "it is a disk device, which the analyzer never writes onto";
    if (S_ISSOCK(info.st_mode))
        return "it is a socket";
    return {};
}

// A device, a FIFO, a terminal or what /dev/stdout names: opened and written as it is.
std::string WriteInPlace(const std::string& path, std::string_view bytes)
{
    // A FIFO opens only once a program reads it. A reader started just after the
    // writer is waited for a while, but not for ever: the windows must not hang on a
    // FIFO nobody reads.
    int opened = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    for (int wait = 0; opened < 0 && errno == ENXIO && wait < kReaderWaits; ++wait) {
        const timespec pause{0, kReaderPauseNanoseconds};
        ::nanosleep(&pause, nullptr);
        opened = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    }
    if (opened < 0 && errno == ENXIO)
        return "it is a named pipe that no program reads from";
    if (opened < 0)
        return Reason(errno);
    const FileDescriptor file(opened);
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags >= 0)
        (void)::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0)
        return Reason(errno);
    if (S_ISREG(info.st_mode)) {
        // Standard output redirected to a file: guarded as any file is, then rewritten
        // from its start, as a shell's '>' would.
        if (std::string problem = ProtectedFileLike(info); !problem.empty())
            return problem;
        if (::ftruncate(file.Get(), 0) != 0)
            return Reason(errno);
    } else if (std::string problem = KindProblem(info); !problem.empty()) {
        return problem;
    }
    // A reader that goes away part way must not end the program (SIGPIPE): the write
    // fails with EPIPE and says so.
    void (*const oldSignal)(int) = std::signal(SIGPIPE, SIG_IGN);
    const int error = FileWriter::WriteAll(file.Get(), bytes);
    std::signal(SIGPIPE, oldSignal);
    if (error != 0)
        return Reason(error);
    return {};
}

void IgnoreFileSizeSignal()
{
    // A file size limit (ulimit -f) would kill the program in the middle of a write;
    // ignored, the write fails with EFBIG and the message says so.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace

void FileWriter::Protect(const std::string& folder, OwnsName owns)
{
    for (const ProtectedFolder& guarded : ProtectedFolders())
        if (guarded.path == folder && guarded.owns == owns)
            return;
    ProtectedFolders().push_back({folder, owns});
}

std::string FileWriter::WriteOutput(const std::string& path, std::string_view bytes)
{
    IgnoreFileSizeSignal();
    if (path.empty())
        return "there is no file name";
    const Place place = Locate(path);
    switch (place.kind) {
    case Place::Kind::Failed: return place.problem;
    case Place::Kind::SystemView: return WriteInPlace(path, bytes);
    case Place::Kind::Missing:
    case Place::Kind::Present: break;
    }
    if (place.kind == Place::Kind::Present) {
        if (std::string problem = KindProblem(place.info); !problem.empty())
            return problem;
        if (!S_ISREG(place.info.st_mode)) {
            // A device of the user's own choosing written in place; the guard still holds
            // for it, since nothing the store keeps is a device.
            return WriteInPlace(place.Path(), bytes);
        }
    }
    if (std::string problem = ProtectedProblem(place); !problem.empty())
        return problem;
    RemoveLeftovers(place.folder, place.name);
    return WriteBeside(place, bytes, std::string(kOutputPrefix) + std::to_string(::getpid()) + '-', Flush::Lazily);
}

std::string FileWriter::ReplaceFile(const std::string& path, std::string_view bytes, std::string_view temporaryPrefix)
{
    IgnoreFileSizeSignal();
    const Place place = Locate(path);
    if (place.kind == Place::Kind::Failed)
        return place.problem;
    if (place.kind == Place::Kind::SystemView || (place.kind == Place::Kind::Present && !S_ISREG(place.info.st_mode)))
        return "it is not a regular file";
    if (place.kind == Place::Kind::Present && ::faccessat(AT_FDCWD, place.Path().c_str(), W_OK, AT_EACCESS) != 0) {
        if (errno == EACCES || errno == EPERM)
            return "it is write-protected (make it writable, for instance with chmod u+w, then save again)";
        return Reason(errno);
    }
    return WriteBeside(place, bytes, std::string(temporaryPrefix), Flush::ToDisk);
}

std::string FileWriter::MakeFolder(const std::string& path)
{
    if (path.empty())
        return "there is no folder name";
    std::size_t end = 0;
    while (end != std::string::npos) {
        end = path.find('/', end + 1);
        const std::string part = path.substr(0, end);
        struct stat info {};
        if (::stat(part.c_str(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return ShownName(part) + " is a file, not a folder";
            continue;
        }
        if (errno != ENOENT)
            return ShownName(part) + " cannot be reached (" + Reason(errno) + ")";
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return ShownName(part) + " cannot be created (" + Reason(errno) + ")";
    }
    return {};
}

int FileWriter::WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

bool FileWriter::RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // A file system that cannot refuse a rename over a file by itself is asked whether
    // the name is free first.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return false;
    struct stat info {};
    return ::lstat(to.c_str(), &info) != 0 && errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0;
}
