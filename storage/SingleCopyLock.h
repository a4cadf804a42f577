#pragma once

#include <cstdint>
#include <string>

class FileDescriptor;

// NoFolder: there is no data folder to lock (none can be made); Unavailable: the folder
// is there but cannot be locked.
enum class LockOutcome : std::uint8_t { Acquired, HeldByAnotherCopy, Unavailable, NoFolder };

struct Locking {
    LockOutcome outcome = LockOutcome::Unavailable;
    std::string problem; // why no lock could be had, when it is Unavailable or NoFolder
};

// One copy of the program per data folder. The lock is the folder itself, locked
// with flock(2) on an open descriptor: the system lets go of it however the copy
// ends, so no lock is ever left behind, and nothing in it can be damaged. Where the
// file system cannot lock a folder (NFS), a lock file in it, draws.lock, takes its
// place, locked the same way.
class SingleCopyLock {
public:
    static constexpr const char* kLockFileName = "draws.lock";

    explicit SingleCopyLock(std::string folder);
    ~SingleCopyLock();
    SingleCopyLock(const SingleCopyLock&) = delete;
    SingleCopyLock& operator=(const SingleCopyLock&) = delete;

    // Creates the folder when it is missing. Once acquired, the lock is held until
    // this object goes.
    Locking Acquire();

    // Whether the folder (or lock file) this holds is still the one at its path: a
    // folder moved or replaced while the program runs would let another copy start on
    // the path.
    bool StillAtItsPath() const;

    // Who holds the lock on the folder, in words ("the analyzer (process 1234)"), as far
    // as the system tells; empty when it does not.
    std::string Holder() const;

private:
    Locking LockFileInFolder();
    // Locks opened, the folder or the lock file at path; what names it for a message.
    Locking Lock(FileDescriptor& opened, const std::string& path, const std::string& what);

    std::string m_folder;
    std::string m_lockedPath;
    int m_descriptor = -1;
};
