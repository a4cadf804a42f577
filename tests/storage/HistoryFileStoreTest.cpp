#include "history/HistoryFile.h"
#include "storage/HistoryFileStore.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>

#include <sys/stat.h>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(HistoryFileStore, NoFileStartsOnTheBuiltInHistory)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.filePath(QStringLiteral("data")));
    const HistoryLoading loading = store.Load();
    EXPECT_EQ(loading.outcome, LoadOutcome::Missing);
    EXPECT_EQ(loading.history.TotalDraws(), 217);
    EXPECT_TRUE(loading.message.empty());
}

TEST(HistoryFileStore, SavedHistoryLoadsBack)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.filePath(QStringLiteral("data")));
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(209, {3, 12, 17, 25, 31, 40});
    history.StoreDraw(207, {1, 2, 3, 4, 5, 6});
    const HistorySaving saving = store.Save(history);
    ASSERT_EQ(saving.outcome, SaveOutcome::Saved) << saving.problem;
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("data"))).entryList(QDir::Files), QStringList{"draws.txt"});

    HistoryFileStore again(folder.filePath(QStringLiteral("data")));
    const HistoryLoading loading = again.Load();
    ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << loading.message;
    ASSERT_EQ(loading.history.TotalDraws(), 218);
    for (int index = 0; index < 218; ++index)
        EXPECT_EQ(loading.history.ArchiveDraw(index), history.ArchiveDraw(index)) << index;
    EXPECT_EQ(loading.history.RecentDraws()[208], (DrawNumbers{3, 12, 17, 25, 31, 40}));
}

TEST(HistoryFileStore, AnUnfinishedSaveIsClearedAwayAndTheFileStands)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.path());
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(209, {3, 12, 17, 25, 31, 40});
    ASSERT_EQ(store.Save(history).outcome, SaveOutcome::Saved);
    // What a save killed halfway leaves: its temporary file, half written.
    WriteAll(folder.filePath(QStringLiteral(".draws.txt.saving-Ab12Cd")), "0 1995-03-08 6 8 17");
    WriteAll(folder.filePath(QStringLiteral("notes.txt")), "the user's own file");

    const HistoryLoading loading = HistoryFileStore(folder.path()).Load();
    ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << loading.message;
    EXPECT_EQ(loading.history.TotalDraws(), 218);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"draws.txt", "notes.txt"}));
}

// Only the store's own leftovers are ever removed; these are all the user's, or a
// save's that is still under way.
TEST(HistoryFileStore, FilesBesideTheHistorySurviveStartsAndSaves)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QStringList before = {"draws.txt.backup", "draws.txt.old123", "draws.txt.2024-1", "draws.txt.Ab12Cd",
                                "draws.txt~", ".draws.txt.saving-toolong", ".draws.txt.saving-Short",
                                ".DRAWS.TXT.SAVING-Ab12Cd", ".Draws.txt.saving-Ab12Cd", "notes.txt"};
    for (const QString& name : before)
        WriteAll(dir.filePath(name), name.toUtf8());
    ASSERT_TRUE(dir.mkdir(QStringLiteral(".draws.txt.saving-Folder")));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("notes.txt")), dir.filePath(QStringLiteral(".draws.txt.saving-Link12"))));
    HistoryFileStore store(folder.path());
    // Made after the store started: a save of another program that is under way.
    const QString young = dir.filePath(QStringLiteral(".draws.txt.saving-Young1"));
    WriteAll(young, "being written");

    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(store.Load().outcome, round == 0 ? LoadOutcome::Missing : LoadOutcome::Loaded);
        ASSERT_EQ(store.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Saved);
    }
    for (const QString& name : before)
        EXPECT_EQ(ReadAll(dir.filePath(name)), name.toUtf8()) << name.toStdString();
    EXPECT_EQ(ReadAll(young), "being written");
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".draws.txt.saving-Folder"))).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(".draws.txt.saving-Link12"))).isSymLink());
}

// Anything in the history's place that is not a regular file is refused at once,
// never read until it ends, and set aside like a damaged file.
TEST(HistoryFileStore, NoRegularFileIsSetAsideAtOnce)
{
    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
        const char* problem;
    };
    const Case cases[] = {
        {"a named pipe", [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0; },
         "it is not a regular file (a pipe, a device or a socket)"},
        {"a link to a named pipe",
         [](const QString& path) {
             const QString pipe = path + QStringLiteral(".pipe");
             return ::mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0 && QFile::link(pipe, path);
         },
         "it is not a regular file (a pipe, a device or a socket)"},
        {"a folder", [](const QString& path) { return QDir().mkpath(path); }, "it is a folder, not a file"},
        {"a link to an endless device", [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); },
         "it is not a regular file (a pipe, a device or a socket)"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        HistoryFileStore store(folder.path());
        ASSERT_TRUE(c.make(store.FilePath())) << c.name;
        const HistoryLoading loading = store.Load();
        EXPECT_EQ(loading.outcome, LoadOutcome::Damaged) << c.name;
        EXPECT_EQ(loading.history.TotalDraws(), 217) << c.name;
        EXPECT_NE(loading.message.find(c.problem), std::string::npos)
            << c.name << ": " << loading.message;
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("draws.damaged-*.txt")}, QDir::AllEntries | QDir::System).size(), 1)
            << c.name;
        ASSERT_EQ(store.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Saved) << c.name;
        EXPECT_TRUE(QFileInfo(store.FilePath()).isFile()) << c.name;
    }
}

TEST(HistoryFileStore, DamagedFileIsKeptReportedAndNeverOverwritten)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.path());
    std::string text = HistoryFile::Text(DrawHistory::BuiltIn());
    text.replace(text.find("\n50 "), 5, "\n51 ");
    const QByteArray damaged = QByteArray::fromStdString(text);
    WriteAll(store.FilePath(), damaged);

    const HistoryLoading loading = store.Load();
    EXPECT_EQ(loading.outcome, LoadOutcome::Damaged);
    EXPECT_EQ(loading.history.TotalDraws(), 217);
    EXPECT_NE(loading.message.find(store.FilePath().toStdString()), std::string::npos) << loading.message;
    EXPECT_NE(loading.message.find("line 53: the index is 51, expected 50"), std::string::npos) << loading.message;
    EXPECT_FALSE(QFile::exists(store.FilePath()));
    const QStringList kept = QDir(folder.path()).entryList({QStringLiteral("draws.damaged-*.txt")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(ReadAll(QDir(folder.path()).filePath(kept[0])), damaged);
    EXPECT_NE(loading.message.find(kept[0].toStdString()), std::string::npos) << loading.message;

    // Saving afterwards writes a new file and leaves the kept one alone.
    ASSERT_EQ(store.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Saved);
    EXPECT_EQ(ReadAll(QDir(folder.path()).filePath(kept[0])), damaged);
    EXPECT_EQ(HistoryFileStore(folder.path()).Load().outcome, LoadOutcome::Loaded);
}

TEST(HistoryFileStore, ASecondDamagedFileGetsItsOwnName)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.path());
    for (int round = 0; round < 2; ++round) {
        WriteAll(store.FilePath(), "not a history\n");
        EXPECT_EQ(store.Load().outcome, LoadOutcome::Damaged);
    }
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("draws.damaged-*.txt")}, QDir::Files).size(), 2);
}

TEST(HistoryFileStore, OversizedFileIsRejectedUnread)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.path());
    WriteAll(store.FilePath(), QByteArray(static_cast<int>(HistoryFile::kMaxFileBytes) + 1, '#'));
    const HistoryLoading loading = store.Load();
    EXPECT_EQ(loading.outcome, LoadOutcome::Damaged);
    EXPECT_NE(loading.message.find("bytes long, more than the 1048576 it may be"), std::string::npos) << loading.message;
}

// A disk that fills up during a save: the file size limit makes every write past it
// fail, for root too (a read-only folder does not stop root; the end-to-end test
// covers that case as another user).
TEST(HistoryFileStore, FailedSaveTellsWhyAndKeepsTheOldFile)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.path());
    ASSERT_EQ(store.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Saved);
    const QByteArray before = ReadAll(store.FilePath());
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(209, {3, 12, 17, 25, 31, 40});

    HistorySaving saving;
    {
        const FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.IsSet());
        saving = store.Save(history);
    }

    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_NE(saving.problem.find("File too large (the file size limit"), std::string::npos)
        << saving.problem;
    EXPECT_EQ(ReadAll(store.FilePath()), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"draws.txt"});
}

TEST(HistoryFileStore, AFolderThatCannotBeMadeIsReported)
{
    QTemporaryDir folder;
    WriteAll(folder.filePath(QStringLiteral("plain-file")), "x");
    HistoryFileStore store(folder.filePath(QStringLiteral("plain-file/data")));
    const HistorySaving saving = store.Save(DrawHistory::BuiltIn());
    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_NE(saving.problem.find("plain-file is a file, not a folder"), std::string::npos) << saving.problem;
}

} // namespace

namespace {

// A history file whose link points where nothing is (a drive not connected) is
// reported at start, and the link is never replaced by a save.
TEST(HistoryFileStore, ADanglingLinkIsReportedAndNeverReplaced)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    const QString target = folder.filePath(QStringLiteral("stick/lotto/draws.txt"));
    ASSERT_TRUE(QFile::link(target, QDir(data).filePath(QStringLiteral("draws.txt"))));
    HistoryFileStore store(data);
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    const HistoryLoading loading = store.Load();
    EXPECT_EQ(loading.history.TotalDraws(), 217);
    EXPECT_NE(loading.message.find("is a link to"), std::string::npos) << loading.message;
    EXPECT_NE(loading.message.find("stick/lotto/draws.txt"), std::string::npos) << loading.message;
    QDir().mkpath(folder.filePath(QStringLiteral("stick/lotto")));
    const HistorySaving saving = store.Save(loading.history);
    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_TRUE(QFileInfo(QDir(data).filePath(QStringLiteral("draws.txt"))).isSymLink());
    EXPECT_FALSE(QFile::exists(target)) << "nothing was written where the link points";
}

// A history file that is a link is saved through it: the link stays a link.
TEST(HistoryFileStore, ALinkIsSavedThroughToItsTarget)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    const QString target = folder.filePath(QStringLiteral("elsewhere.txt"));
    WriteAll(target, QByteArray::fromStdString(HistoryFile::Text(DrawHistory::BuiltIn())));
    const QString link = QDir(data).filePath(QStringLiteral("draws.txt"));
    ASSERT_TRUE(QFile::link(target, link));
    HistoryFileStore store(data);
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    HistoryLoading loading = store.Load();
    ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << loading.message;
    loading.history.StoreDraw(217, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(store.Save(loading.history).outcome, SaveOutcome::Saved);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(ReadAll(target).endsWith("217 1997-04-05 1 2 3 4 5 6\n"));
}

// A data folder moved away while a copy runs would let a second copy start on the
// path; the first then saves nothing there.
TEST(HistoryFileStore, AMovedDataFolderIsNeverSavedInto)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    HistoryFileStore store(data);
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    ASSERT_EQ(store.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Saved);
    ASSERT_TRUE(QDir().rename(data, folder.filePath(QStringLiteral("moved"))));
    HistoryFileStore second(data);
    ASSERT_EQ(second.TakeLock().outcome, LockOutcome::Acquired);
    WriteAll(second.FilePath(), QByteArray::fromStdString(HistoryFile::Text(DrawHistory::BuiltIn())));
    const QByteArray before = ReadAll(second.FilePath());

    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(217, {1, 2, 3, 4, 5, 6});
    const HistorySaving saving = store.Save(history);
    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_NE(saving.problem.find("was moved, removed or replaced"), std::string::npos) << saving.problem;
    EXPECT_EQ(ReadAll(second.FilePath()), before);
}

// What the user wrote into the file as comments survives a save.
TEST(HistoryFileStore, CommentLinesSurviveASave)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    std::string text = HistoryFile::Text(DrawHistory::BuiltIn());
    text.insert(text.find("\n100 "), "\n# my note before draw 100");
    text += "# the end\n";
    const QString path = QDir(data).filePath(QStringLiteral("draws.txt"));
    WriteAll(path, QByteArray::fromStdString(text));
    HistoryFileStore store(data);
    HistoryLoading loading = store.Load();
    ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << loading.message;
    loading.history.StoreDraw(217, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(store.Save(loading.history).outcome, SaveOutcome::Saved);
    const QByteArray saved = ReadAll(path);
    EXPECT_TRUE(saved.contains("# my note before draw 100\n100 ")) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith("217 1997-04-05 1 2 3 4 5 6\n# the end\n")) << saved.right(80).toStdString();
}

// A file the user made write-protected is refused, not replaced. Root may write any
// file, so the case holds for other users only.
TEST(HistoryFileStore, AWriteProtectedFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file; the end-to-end test runs this case as another user";
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    QDir().mkpath(data);
    const QString path = QDir(data).filePath(QStringLiteral("draws.txt"));
    WriteAll(path, QByteArray::fromStdString(HistoryFile::Text(DrawHistory::BuiltIn())));
    ::chmod(QFile::encodeName(path).constData(), 0444);
    const QByteArray before = ReadAll(path);
    HistoryFileStore store(data);
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(217, {1, 2, 3, 4, 5, 6});
    const HistorySaving saving = store.Save(history);
    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_NE(saving.problem.find("write-protected"), std::string::npos) << saving.problem;
    EXPECT_EQ(ReadAll(path), before);
}

} // namespace

namespace {

// Every kind of change keeps exactly one version, holding the file as it was byte for
// byte and named after the change.
TEST(HistoryFileStore, EveryChangeKeepsOneVersionOfTheFileAsItWas)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.filePath(QStringLiteral("data")));
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    DrawHistory history = DrawHistory::BuiltIn();
    ASSERT_EQ(store.Save(history).outcome, SaveOutcome::Saved);
    ASSERT_EQ(store.Versions().size(), 1u);
    EXPECT_EQ(store.Versions().front().change, "no draw changed") << "the built-in history before the first file";

    DrawHistory added = history;
    added.StoreDraw(DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
    DrawHistory corrected = added;
    corrected.StoreDraw(208, {1, 2, 3, 4, 5, 6});
    std::vector<DrawNumbers> fewer(corrected.DrawArchive().begin(), corrected.DrawArchive().end() - 2);
    struct Case {
        const char* name;
        DrawHistory history;
        const char* change; // as the caller names it; empty: the store names it
        const char* named;
    };
    const Case cases[] = {
        {"a new draw", added, "", "new draw of 1997-04-05"},
        {"a correction", corrected, "", "correction of 1997-04-05"},
        {"an import", added, "import of results.csv", "import of results.csv"},
        {"a removal", DrawHistory::FromArchive(fewer), "removal of the 2 newest draws", "removal of the 2 newest draws"},
    };
    for (const Case& each : cases) {
        const std::size_t before = store.Versions().size();
        const QByteArray file = ReadAll(store.FilePath());
        ASSERT_EQ(store.Save(each.history, each.change).outcome, SaveOutcome::Saved) << each.name;
        const std::vector<HistoryVersion> versions = store.Versions();
        ASSERT_EQ(versions.size(), before + 1) << each.name;
        EXPECT_EQ(versions.front().change, each.named) << each.name;
        QFile kept(QDir(folder.filePath(QStringLiteral("data/versions"))).filePath(QString::fromStdString(versions.front().name)));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << each.name;
        EXPECT_EQ(kept.readAll(), file) << each.name;
    }

    // A restore puts a version back byte for byte and keeps a version of its own.
    const std::vector<HistoryVersion> versions = store.Versions();
    const QByteArray removed = ReadAll(store.FilePath());
    const QByteArray wanted = ReadAll(QDir(folder.filePath(QStringLiteral("data/versions")))
                                          .filePath(QString::fromStdString(versions.front().name)));
    ASSERT_EQ(store.Restore(versions.front(), "undo of removal").outcome, SaveOutcome::Saved);
    EXPECT_EQ(ReadAll(store.FilePath()), wanted);
    ASSERT_EQ(store.Versions().size(), versions.size() + 1);
    EXPECT_EQ(store.Versions().front().change, "undo of removal");
    QFile undoable(QDir(folder.filePath(QStringLiteral("data/versions")))
                       .filePath(QString::fromStdString(store.Versions().front().name)));
    ASSERT_TRUE(undoable.open(QIODevice::ReadOnly));
    EXPECT_EQ(undoable.readAll(), removed) << "the restore can be undone";
    EXPECT_EQ(store.Save(*versions.front().history).outcome, SaveOutcome::Saved);
    EXPECT_EQ(store.Versions().size(), versions.size() + 1) << "a save that changes nothing keeps no version";
}

// A version that cannot be kept stops the save: nothing changes without its way back.
TEST(HistoryFileStore, AVersionThatCannotBeKeptStopsTheSave)
{
    QTemporaryDir folder;
    HistoryFileStore store(folder.filePath(QStringLiteral("data")));
    ASSERT_EQ(store.Save(DrawHistory::BuiltIn()).outcome, SaveOutcome::Saved);
    const QByteArray before = ReadAll(store.FilePath());
    // A plain file where the versions folder goes.
    const QString versions = folder.filePath(QStringLiteral("data/versions"));
    ASSERT_TRUE(QDir(versions).removeRecursively());
    QFile plain(versions);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
    const HistorySaving saving = store.Save(history);
    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_NE(saving.problem.find("the version of it that lets the change be undone cannot be kept"), std::string::npos)
        << saving.problem;
    EXPECT_EQ(ReadAll(store.FilePath()), before);
}

} // namespace
