#include "storage/HistoryFileStore.h"
#include "storage/SingleCopyLock.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

// A folder below a plain file, which no one can create.
QString FolderThatCannotBeMade(const QTemporaryDir& base)
{
    QFile plain(base.filePath(QStringLiteral("plain-file")));
    if (!plain.open(QIODevice::WriteOnly))
        return {};
    return base.filePath(QStringLiteral("plain-file/data"));
}

// flock(2) locks belong to an open file, so two locks in one process stand for two copies.
TEST(SingleCopyLock, OneCopyPerDataFolderUntilItEnds)
{
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("data/velmora-lotto-analyzer"));
    auto first = std::make_unique<SingleCopyLock>(folder);
    EXPECT_EQ(first->Acquire().outcome, LockOutcome::Acquired);
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_EQ(first->Acquire().outcome, LockOutcome::Acquired) << "asking again keeps the lock";

    SingleCopyLock second(folder);
    EXPECT_EQ(second.Acquire().outcome, LockOutcome::HeldByAnotherCopy);
    SingleCopyLock elsewhere(base.filePath(QStringLiteral("other")));
    EXPECT_EQ(elsewhere.Acquire().outcome, LockOutcome::Acquired);
    first.reset();
    EXPECT_EQ(second.Acquire().outcome, LockOutcome::Acquired);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{})
        << "the lock leaves nothing in the folder";
}

// A store that cannot have the lock starts, says so, and saves nothing; one that
// finds the lock held saves nothing either.
TEST(SingleCopyLock, AStoreWithoutTheLockSavesNothing)
{
    QTemporaryDir base;
    HistoryFileStore unlockable(FolderThatCannotBeMade(base));
    const Locking locking = unlockable.TakeLock();
    EXPECT_EQ(locking.outcome, LockOutcome::NoFolder);
    EXPECT_NE(locking.problem.find("plain-file is a file, not a folder"), std::string::npos) << locking.problem;
    EXPECT_NE(unlockable.LockNotice().find("cannot keep your draws"), std::string::npos) << unlockable.LockNotice();
    const HistorySaving refused = unlockable.Save(DrawHistory::BuiltIn());
    EXPECT_EQ(refused.outcome, SaveOutcome::Failed);
    EXPECT_NE(refused.problem.find("saves nothing in this run"), std::string::npos) << refused.problem;

    HistoryFileStore first(base.filePath(QStringLiteral("data")));
    ASSERT_EQ(first.TakeLock().outcome, LockOutcome::Acquired);
    HistoryFileStore second(base.filePath(QStringLiteral("data")));
    EXPECT_EQ(second.TakeLock().outcome, LockOutcome::HeldByAnotherCopy);
    EXPECT_EQ(second.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Failed);
    EXPECT_FALSE(QFile::exists(second.FilePath()));
    EXPECT_EQ(first.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Saved);
}

} // namespace
