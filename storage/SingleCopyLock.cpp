#include "storage/SingleCopyLock.h"

#include "history/ShownName.h"
#include "storage/FileDescriptor.h"
#include "storage/FileWriter.h"
#include "storage/PathName.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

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

// A file of /proc whole; its size on disk says nothing, so it is read to its end.
std::string ProcFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The arguments a process was started with after its program's name, as
// /proc/PID/cmdline holds them: each ended by a zero byte.
std::vector<std::string> Arguments(int process)
{
    const std::string text = ProcFile("/proc/" + std::to_string(process) + "/cmdline");
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\0', at), text.size());
        words.emplace_back(text, at, end - at);
        at = end + 1;
    }
    if (!words.empty())
        words.erase(words.begin());
    return words;
}

// A process number as /proc/locks writes it, or 0 when the field is none.
int ProcessNumber(const std::string& field)
{
    int process = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), process);
    return error == std::errc() && end == field.data() + field.size() && process > 0 ? process : 0;
}

} // namespace

SingleCopyLock::SingleCopyLock(std::string folder)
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
    const std::string folder = ShownName(m_folder);
    if (const std::string problem = FileWriter::MakeFolder(m_folder); !problem.empty())
        return {LockOutcome::Unavailable, "the folder " + folder + " cannot be created: " + problem};
    FileDescriptor opened(::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Get() < 0)
        return {LockOutcome::Unavailable, "the folder " + folder + " cannot be opened: " + SystemReason(errno)};
    Locking locking = Lock(opened, m_folder, "the folder " + folder);
    // Only a file open for writing can be locked on file systems that cannot lock a
    // folder (NFS); the file's content never matters, so an old or damaged one does as
    // well as a new one.
    if (locking.outcome == LockOutcome::Unavailable)
        return LockFileInFolder();
    return locking;
}

Locking SingleCopyLock::LockFileInFolder()
{
    const std::string path = JoinedPath(m_folder, kLockFileName);
    const std::string what = "the lock file " + ShownName(path);
    FileDescriptor opened(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (opened.Get() < 0)
        return {LockOutcome::Unavailable, what + " cannot be opened: " + SystemReason(errno)};
    return Lock(opened, path, what);
}

Locking SingleCopyLock::Lock(FileDescriptor& opened, const std::string& path, const std::string& what)
{
    if (::flock(opened.Get(), LOCK_EX | LOCK_NB) == 0) {
        m_descriptor = opened.Release();
        m_lockedPath = path;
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
    return ::fstat(m_descriptor, &held) == 0 && ::stat(m_lockedPath.c_str(), &there) == 0 && held.st_dev == there.st_dev
           && held.st_ino == there.st_ino;
}

std::string SingleCopyLock::Holder() const
{
    // /proc/locks names the process of every lock by device and inode:
    // "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF", device numbers in hex.
    std::vector<std::string> keys;
    for (const std::string& candidate : {m_folder, JoinedPath(m_folder, kLockFileName)}) {
        struct stat info {};
        if (::stat(candidate.c_str(), &info) != 0)
            continue;
        char key[64];
        std::snprintf(key, sizeof key, "%02x:%02x:%lu", major(info.st_dev), minor(info.st_dev),
                      static_cast<unsigned long>(info.st_ino));
        keys.emplace_back(key);
    }
    if (keys.empty())
        return {};
    std::istringstream locks(ProcFile("/proc/locks"));
    for (std::string line; std::getline(locks, line);) {
        std::istringstream words(line);
        const std::vector<std::string> fields{std::istream_iterator<std::string>(words),
                                              std::istream_iterator<std::string>()};
        if (fields.size() < 6 || fields[1] != "FLOCK")
            continue;
        if (std::find(keys.begin(), keys.end(), fields[5]) == keys.end())
            continue;
        const int process = ProcessNumber(fields[4]);
        if (process == 0)
            return {};
        const std::vector<std::string> arguments = Arguments(process);
        const std::string id = "process " + std::to_string(process);
        // Of the commands, only those that change the history hold the lock, and only
        // while they change it.
        for (const char* command : {"import", "restore", "remove-newest"})
            if (std::find(arguments.begin(), arguments.end(), command) != arguments.end())
                return std::string("'lotto-analyzer ") + command + "' (" + id + ")";
        return "the analyzer (" + id + ")";
    }
    return {};
}
