#include "storage/HistoryFileStore.h"
#include "storage/SingleCopyLock.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool IsFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder below a plain file, which no one can create.
std::string FolderThatCannotBeMade(const ScratchFolder& base)
{
    if (!ScratchFolder::Put(base.Path("plain-file"), ""))
        return {};
    return base.Path("plain-file/data");
}

// flock(2) locks belong to an open file, so two locks in one process stand for two copies.
TEST(SingleCopyLock, OneCopyPerDataFolderUntilItEnds)
{
    ScratchFolder base;
    const std::string folder = base.Path("data/velmora-lotto-analyzer");
    auto first = std::make_unique<SingleCopyLock>(folder);
    EXPECT_EQ(first->Acquire().outcome, LockOutcome::Acquired);
    EXPECT_TRUE(IsFolder(folder));
    EXPECT_EQ(first->Acquire().outcome, LockOutcome::Acquired) << "asking again keeps the lock";

    SingleCopyLock second(folder);
    EXPECT_EQ(second.Acquire().outcome, LockOutcome::HeldByAnotherCopy);
    SingleCopyLock elsewhere(base.Path("other"));
    EXPECT_EQ(elsewhere.Acquire().outcome, LockOutcome::Acquired);
    first.reset();
    EXPECT_EQ(second.Acquire().outcome, LockOutcome::Acquired);
    EXPECT_EQ(ScratchFolder::Entries(folder), std::set<std::string>{}) << "the lock leaves nothing in the folder";
}

// The holder of a lock is named from /proc/locks: this process holds it here, and runs
// none of the commands that change the history.
TEST(SingleCopyLock, TheHolderIsNamedByItsProcess)
{
    ScratchFolder base;
    SingleCopyLock first(base.Path("data"));
    ASSERT_EQ(first.Acquire().outcome, LockOutcome::Acquired);
    SingleCopyLock second(base.Path("data"));
    EXPECT_EQ(second.Holder(), "the analyzer (process " + std::to_string(::getpid()) + ")");
    EXPECT_EQ(SingleCopyLock(base.Path("unlocked")).Holder(), "") << "no folder, no holder";
}

// A store that cannot have the lock starts, says so, and saves nothing; one that
// finds the lock held saves nothing either.
TEST(SingleCopyLock, AStoreWithoutTheLockSavesNothing)
{
    ScratchFolder base;
    HistoryFileStore unlockable(FolderThatCannotBeMade(base));
    const Locking locking = unlockable.TakeLock();
    EXPECT_EQ(locking.outcome, LockOutcome::NoFolder);
    EXPECT_NE(locking.problem.find("plain-file is a file, not a folder"), std::string::npos) << locking.problem;
    EXPECT_NE(unlockable.LockNotice().find("cannot keep your draws"), std::string::npos) << unlockable.LockNotice();
    const HistorySaving refused = unlockable.Save(DrawHistory::BuiltIn());
    EXPECT_EQ(refused.outcome, SaveOutcome::Failed);
    EXPECT_NE(refused.problem.find("saves nothing in this run"), std::string::npos) << refused.problem;

    HistoryFileStore first(base.Path("data"));
    ASSERT_EQ(first.TakeLock().outcome, LockOutcome::Acquired);
    HistoryFileStore second(base.Path("data"));
    EXPECT_EQ(second.TakeLock().outcome, LockOutcome::HeldByAnotherCopy);
    EXPECT_EQ(second.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Failed);
    EXPECT_EQ(ScratchFolder::Entries(base.Path("data")).count("draws.txt"), 0u);
    EXPECT_EQ(first.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Saved);
}

} // namespace
