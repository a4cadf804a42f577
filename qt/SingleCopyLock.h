#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

enum class LockOutcome { Acquired, HeldByAnotherCopy, Unavailable };

// Keeps a second copy of the program from starting. The lock file lives in the
// user's runtime folder; a lock left by a copy that crashed is taken over.
class SingleCopyLock {
public:
    SingleCopyLock();
    LockOutcome Acquire();
    QString Path() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};
