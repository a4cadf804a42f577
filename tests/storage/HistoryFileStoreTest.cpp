#include "history/HistoryFile.h"
#include "storage/HistoryFileStore.h"
#include "storage/PathName.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string ReadAll(const std::string& path)
{
    return ScratchFolder::Bytes(path);
}

// ASSERT_TRUE needs a function returning void, and on failure it leaves only this helper: the
// failure is recorded, but the calling test runs on.
void WriteAll(const std::string& path, const std::string& bytes)
{
    ASSERT_TRUE(ScratchFolder::Put(path, bytes)) << path;
}

// The built-in history and one new draw: a save of it changes the file.
DrawHistory WithNewDraw()
{
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
    return history;
}

// The kind of file at a path, its link followed or not; 0 when there is none.
mode_t KindOf(const std::string& path, bool followLink = true)
{
    struct stat info {};
    // With the link followed, a link to nowhere counts as nothing there; without, it is still seen
    // as S_IFLNK.
    const int found = followLink ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    return found == 0 ? (info.st_mode & S_IFMT) : 0;
}

// Follows links, so a dangling link does not exist in this sense.
bool Exists(const std::string& path)
{
    return KindOf(path) != 0;
}

// A file as a run before this one left it: changed a minute ago. Within the system's
// tick of a clock, a file's time says nothing of whether it came before the store.
void MakeOlder(const std::string& path)
{
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The access time is passed back unchanged and only the modification time moves, by 60
    // seconds, which is far more than one clock tick.
    timespec times[2] = {info.st_atim, info.st_mtim};
    times[1].tv_sec -= 60;
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// The regular files in a folder, hidden ones too.
std::set<std::string> Files(const std::string& folder)
{
    std::set<std::string> files;
    // Links are not followed and folders are passed over, so the versions folder that a save makes
    // beside draws.txt does not show up in these sets.
    for (const std::string& name : ScratchFolder::Entries(folder))
        if (KindOf(JoinedPath(folder, name), false) == S_IFREG)
            files.insert(name);
    return files;
}

// The names a set-aside history file is kept under, whatever it is.
std::vector<std::string> KeptNames(const std::string& folder)
{
    // Goes by the name alone and not by the kind of file, since a pipe, a link or a folder can be
    // set aside as well.
    std::vector<std::string> kept;
    for (const std::string& name : ScratchFolder::Entries(folder))
        if (name.starts_with("draws.damaged-") && name.ends_with(".txt"))
            kept.push_back(name);
    return kept;
}

// The data folder itself does not exist yet either. That is an ordinary first start, so the
// outcome is Missing and there is no message to show.
TEST(HistoryFileStore, NoFileStartsOnTheBuiltInHistory)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path("data"));
    const HistoryLoading loading = store.Load();
    EXPECT_EQ(loading.outcome, LoadOutcome::Missing);
    EXPECT_EQ(loading.history.TotalDraws(), 217);
    EXPECT_TRUE(loading.message.empty());
}

// Row 209 adds a draw and row 207 corrects one that is there already, which is why the total goes
// from 217 to 218 and not to 219.
TEST(HistoryFileStore, SavedHistoryLoadsBack)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path("data"));
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(209, {3, 12, 17, 25, 31, 40});
    history.StoreDraw(207, {1, 2, 3, 4, 5, 6});
    const HistorySaving saving = store.Save(history);
    ASSERT_EQ(saving.outcome, SaveOutcome::Saved) << saving.problem;
    // No temporary file may be left once the save is done.
    EXPECT_EQ(Files(folder.Path("data")), std::set<std::string>{"draws.txt"});

    HistoryFileStore again(folder.Path("data"));
    const HistoryLoading loading = again.Load();
    ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << loading.message;
    ASSERT_EQ(loading.history.TotalDraws(), 218);
    // Compares the whole archive and not just the two changed draws, so a draw lost or shifted on
    // the way would show.
    for (int index = 0; index < 218; ++index)
        EXPECT_EQ(loading.history.ArchiveDraw(index), history.ArchiveDraw(index)) << index;
    // Rows count from 0: the draw stored as row 209, one past the end, becomes part of the recent
    // draws and is then the one at index 208.
    EXPECT_EQ(loading.history.RecentDraws()[208], (DrawNumbers{3, 12, 17, 25, 31, 40}));
}

// The leftover's name and age both mark it as the store's own, while notes.txt beside it must
// stay.
TEST(HistoryFileStore, AnUnfinishedSaveIsClearedAwayAndTheFileStands)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path());
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(209, {3, 12, 17, 25, 31, 40});
    ASSERT_EQ(store.Save(history).outcome, SaveOutcome::Saved);
    // What a save killed halfway leaves: its temporary file, half written, a minute ago.
    WriteAll(folder.Path(".draws.txt.saving-Ab12Cd"), "0 1995-03-08 6 8 17");
    // Without the older time the file could pass for a save that another program has under way,
    // and it would be left alone.
    MakeOlder(folder.Path(".draws.txt.saving-Ab12Cd"));
    WriteAll(folder.Path("notes.txt"), "the user's own file");

    // A new store object stands for the next start of the program; the leftover has to be gone
    // once its Load returns.
    const HistoryLoading loading = HistoryFileStore(folder.Path()).Load();
    ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << loading.message;
    EXPECT_EQ(loading.history.TotalDraws(), 218);
    EXPECT_EQ(Files(folder.Path()), (std::set<std::string>{"draws.txt", "notes.txt"}));
}

// Only the store's own leftovers are ever removed; these are all the user's, or a
// save's that is still under way.
TEST(HistoryFileStore, FilesBesideTheHistorySurviveStartsAndSaves)
{
    ScratchFolder folder;
    const std::vector<std::string> before = {"draws.txt.backup",
                                             "draws.txt.old123",
                                             "draws.txt.2024-1",
                                             "draws.txt.Ab12Cd",
                                             "draws.txt~",
                                             ".draws.txt.saving-toolong",
                                             ".draws.txt.saving-Short",
                                             ".DRAWS.TXT.SAVING-Ab12Cd",
                                             ".Draws.txt.saving-Ab12Cd",
                                             "notes.txt"};
    for (const std::string& name : before)
        WriteAll(folder.Path(name), name);
    ASSERT_EQ(::mkdir(folder.Path(".draws.txt.saving-Folder").c_str(), 0755), 0);
    ASSERT_EQ(::symlink(folder.Path("notes.txt").c_str(), folder.Path(".draws.txt.saving-Link12").c_str()), 0);
    HistoryFileStore store(folder.Path());
    // Made after the store started: a save of another program that is under way.
    const std::string young = folder.Path(".draws.txt.saving-Young1");
    WriteAll(young, "being written");

    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(store.Load().outcome, round == 0 ? LoadOutcome::Missing : LoadOutcome::Loaded);
        ASSERT_EQ(store.Save(WithNewDraw()).outcome, SaveOutcome::Saved);
    }
    for (const std::string& name : before)
        EXPECT_EQ(ReadAll(folder.Path(name)), name) << name;
    EXPECT_EQ(ReadAll(young), "being written");
    EXPECT_EQ(KindOf(folder.Path(".draws.txt.saving-Folder")), S_IFDIR);
    EXPECT_EQ(KindOf(folder.Path(".draws.txt.saving-Link12"), false), S_IFLNK);
}

// Anything in the history's place that is not a regular file is refused at once,
// never read until it ends, and set aside like a damaged file.
TEST(HistoryFileStore, NoRegularFileIsSetAsideAtOnce)
{
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> make;
        const char* problem;
    };
    const Case cases[] = {
        {"a named pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0644) == 0; },
         "it is not a regular file (a pipe, a device or a socket)"},
        {"a link to a named pipe",
         [](const std::string& path) {
             const std::string pipe = path + ".pipe";
             return ::mkfifo(pipe.c_str(), 0644) == 0 && ::symlink(pipe.c_str(), path.c_str()) == 0;
         },
         "it is not a regular file (a pipe, a device or a socket)"},
        {"a folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0; },
         "it is a folder, not a file"},
        {"a link to an endless device",
         [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; },
         "it is not a regular file (a pipe, a device or a socket)"},
    };
    for (const auto& c : cases) {
        ScratchFolder folder;
        HistoryFileStore store(folder.Path());
        ASSERT_TRUE(c.make(store.FilePath())) << c.name;
        const HistoryLoading loading = store.Load();
        EXPECT_EQ(loading.outcome, LoadOutcome::Damaged) << c.name;
        EXPECT_EQ(loading.history.TotalDraws(), 217) << c.name;
        EXPECT_NE(loading.message.find(c.problem), std::string::npos) << c.name << ": " << loading.message;
        EXPECT_EQ(KeptNames(folder.Path()).size(), 1u) << c.name;
        ASSERT_EQ(store.Save(WithNewDraw()).outcome, SaveOutcome::Saved) << c.name;
        EXPECT_EQ(KindOf(store.FilePath()), S_IFREG) << c.name;
    }
}

TEST(HistoryFileStore, DamagedFileIsKeptReportedAndNeverOverwritten)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path());
    std::string damaged = HistoryFile::Text(DrawHistory::BuiltIn());
    damaged.replace(damaged.find("\n50 "), 5, "\n51 ");
    WriteAll(store.FilePath(), damaged);

    const HistoryLoading loading = store.Load();
    EXPECT_EQ(loading.outcome, LoadOutcome::Damaged);
    EXPECT_EQ(loading.history.TotalDraws(), 217);
    EXPECT_NE(loading.message.find(store.FilePath()), std::string::npos) << loading.message;
    EXPECT_NE(loading.message.find("line 53: the index is 51, expected 50"), std::string::npos) << loading.message;
    EXPECT_FALSE(Exists(store.FilePath()));
    const std::vector<std::string> kept = KeptNames(folder.Path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadAll(folder.Path(kept[0])), damaged);
    EXPECT_NE(loading.message.find(kept[0]), std::string::npos) << loading.message;

    // Saving afterwards writes a new file and leaves the kept one alone.
    ASSERT_EQ(store.Save(WithNewDraw()).outcome, SaveOutcome::Saved);
    EXPECT_EQ(ReadAll(folder.Path(kept[0])), damaged);
    EXPECT_EQ(HistoryFileStore(folder.Path()).Load().outcome, LoadOutcome::Loaded);
}

// The rounds follow each other at once, so a name made from the clock alone could come out the
// same twice. A rename onto an existing name replaces that file without a word, and the first
// damaged file would be lost.
TEST(HistoryFileStore, ASecondDamagedFileGetsItsOwnName)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path());
    for (int round = 0; round < 2; ++round) {
        WriteAll(store.FilePath(), "not a history\n");
        EXPECT_EQ(store.Load().outcome, LoadOutcome::Damaged);
    }
    EXPECT_EQ(KeptNames(folder.Path()).size(), 2u);
}

// The size is checked before the content, so a huge file in the history's place does not have to
// be read into memory first.
TEST(HistoryFileStore, OversizedFileIsRejectedUnread)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path());
    // One byte over the limit: 1048576 + 1 = 1048577. The smallest size that is too large pins
    // down the border exactly.
    WriteAll(store.FilePath(), std::string(static_cast<std::size_t>(HistoryFile::kMaxFileBytes) + 1, '#'));
    const HistoryLoading loading = store.Load();
    EXPECT_EQ(loading.outcome, LoadOutcome::Damaged);
    EXPECT_NE(loading.message.find("bytes long, more than the 1048576 it may be"), std::string::npos)
        << loading.message;
}

// A disk that fills up during a save: the file size limit makes every write past it
// fail, for root too (a read-only folder does not stop root; the end-to-end test
// covers that case as another user).
TEST(HistoryFileStore, FailedSaveTellsWhyAndKeepsTheOldFile)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path());
    WriteAll(store.FilePath(), HistoryFile::Text(DrawHistory::BuiltIn()));
    const std::string before = ReadAll(store.FilePath());
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(209, {3, 12, 17, 25, 31, 40});

    HistorySaving saving;
    {
        const FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.IsSet());
        saving = store.Save(history);
    }

    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_NE(saving.problem.find("File too large (the file size limit"), std::string::npos) << saving.problem;
    EXPECT_EQ(ReadAll(store.FilePath()), before);
    EXPECT_EQ(Files(folder.Path()), std::set<std::string>{"draws.txt"});
}

// The data folder would have to lie inside a plain file. The message names the part of the path
// that is in the way and not the whole path.
TEST(HistoryFileStore, AFolderThatCannotBeMadeIsReported)
{
    ScratchFolder folder;
    WriteAll(folder.Path("plain-file"), "x");
    HistoryFileStore store(folder.Path("plain-file/data"));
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
    ScratchFolder folder;
    const std::string data = folder.Path("data");
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
    const std::string target = folder.Path("stick/lotto/draws.txt");
    ASSERT_EQ(::symlink(target.c_str(), (data + "/draws.txt").c_str()), 0);
    HistoryFileStore store(data);
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    const HistoryLoading loading = store.Load();
    EXPECT_EQ(loading.history.TotalDraws(), 217);
    EXPECT_NE(loading.message.find("is a link to"), std::string::npos) << loading.message;
    // The target stands on a line of its own in the message, hence the line breaks around it.
    EXPECT_NE(loading.message.find("\n" + target + "\n"), std::string::npos) << loading.message;
    // Now the folder the link points into exists, as if the drive had been connected after the
    // start, and a write through the link could work. The save must still fail, because the
    // history in memory is the built-in one and not what the drive may hold.
    ASSERT_EQ(::mkdir(folder.Path("stick").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(folder.Path("stick/lotto").c_str(), 0755), 0);
    const HistorySaving saving = store.Save(loading.history);
    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_EQ(KindOf(data + "/draws.txt", false), S_IFLNK);
    // Follows the link, so it looks at the place the link points to, where the folder exists by
    // now but no file.
    EXPECT_FALSE(Exists(target)) << "nothing was written where the link points";
}

// A relative link is shown as the place it points to, from the link's own folder.
TEST(HistoryFileStore, ADanglingRelativeLinkNamesWhereItPoints)
{
    ScratchFolder folder;
    const std::string data = folder.Path("data");
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
    // Counted from the data folder, ".." leads up to the scratch folder, and the doubled slash and
    // the "." drop out, which leaves stick/lotto/draws.txt.
    ASSERT_EQ(::symlink("../stick//./lotto/draws.txt", (data + "/draws.txt").c_str()), 0);
    const HistoryLoading loading = HistoryFileStore(data).Load();
    EXPECT_NE(loading.message.find("\n" + folder.Path("stick/lotto/draws.txt") + "\n"), std::string::npos)
        << loading.message;
}

// A history file that is a link is saved through it: the link stays a link.
TEST(HistoryFileStore, ALinkIsSavedThroughToItsTarget)
{
    ScratchFolder folder;
    const std::string data = folder.Path("data");
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
    const std::string target = folder.Path("elsewhere.txt");
    WriteAll(target, HistoryFile::Text(DrawHistory::BuiltIn()));
    const std::string link = data + "/draws.txt";
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    HistoryFileStore store(data);
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    HistoryLoading loading = store.Load();
    ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << loading.message;
    loading.history.StoreDraw(DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(store.Save(loading.history).outcome, SaveOutcome::Saved);
    // Looked at without following the link: a save that renamed a new file onto this path would
    // have turned it into a regular file.
    EXPECT_EQ(KindOf(link, false), S_IFLNK);
    // The built-in draws have the indexes 0 to 216, so the added one is written as 217.
    EXPECT_TRUE(ReadAll(target).ends_with("217 1997-04-05 1 2 3 4 5 6\n"));
}

// A data folder moved away while a copy runs would let a second copy start on the
// path; the first then saves nothing there.
TEST(HistoryFileStore, AMovedDataFolderIsNeverSavedInto)
{
    ScratchFolder folder;
    const std::string data = folder.Path("data");
    HistoryFileStore store(data);
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    ASSERT_EQ(store.Save(WithNewDraw()).outcome, SaveOutcome::Saved);
    ASSERT_EQ(::rename(data.c_str(), folder.Path("moved").c_str()), 0);
    HistoryFileStore second(data);
    ASSERT_EQ(second.TakeLock().outcome, LockOutcome::Acquired);
    WriteAll(second.FilePath(), HistoryFile::Text(DrawHistory::BuiltIn()));
    const std::string before = ReadAll(second.FilePath());

    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
    const HistorySaving saving = store.Save(history);
    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_NE(saving.problem.find("was moved, removed or replaced"), std::string::npos) << saving.problem;
    EXPECT_EQ(ReadAll(second.FilePath()), before);
}

// What the user wrote into the file as comments survives a save.
TEST(HistoryFileStore, AFileChangedByAnotherProgramIsNotSavedOver)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path());
    const HistoryLoading loading = store.Load();
    DrawHistory planned = loading.history;
    planned.StoreDraw(DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
    // A text editor saves a correction while the analyzer runs on what it read.
    DrawHistory edited = loading.history;
    edited.StoreDraw(DrawHistory::kRecentRows, {1, 2, 3, 4, 5, 6});
    WriteAll(store.FilePath(), HistoryFile::Text(edited));

    const HistorySaving saving = store.Save(planned, "new draw of 1997-04-05", loading.history.DrawArchive());
    EXPECT_EQ(saving.outcome, SaveOutcome::Moved);
    EXPECT_NE(saving.problem.find("was changed by another program"), std::string::npos) << saving.problem;
    EXPECT_EQ(ReadAll(store.FilePath()), HistoryFile::Text(edited));
    EXPECT_EQ(Files(folder.Path()), std::set<std::string>{"draws.txt"}) << "a version was kept";

    // Onto the draws the file does hold, the save goes ahead.
    EXPECT_EQ(store.Save(planned, "new draw of 1997-04-05", edited.DrawArchive()).outcome, SaveOutcome::Saved);
}

// The store knows the bytes it read and wrote, so a save onto them parses nothing; any
// other bytes are read again, whatever the change is named: one that holds other draws
// is not saved over, one that holds the same draws in other words is.
TEST(HistoryFileStore, ASaveOntoBytesItDidNotWriteChecksTheirDraws)
{
    struct Case {
        const char* name;
        bool editorChangesDraws;
        SaveOutcome outcome;
    };
    const Case cases[] = {
        {"an editor changed a draw", true, SaveOutcome::Moved},
        {"an editor added a comment", false, SaveOutcome::Saved},
    };
    for (const Case& each : cases) {
        ScratchFolder folder;
        HistoryFileStore store(folder.Path());
        WriteAll(store.FilePath(), HistoryFile::Text(DrawHistory::BuiltIn()));
        const HistoryLoading loading = store.Load();
        ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << each.name;
        DrawHistory first = loading.history;
        first.StoreDraw(DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
        ASSERT_EQ(store.Save(first, "new draw of 1997-04-05", loading.history.DrawArchive()).outcome,
                  SaveOutcome::Saved)
            << each.name << ": onto the bytes it read";
        DrawHistory edited = first;
        if (each.editorChangesDraws)
            edited.StoreDraw(DrawHistory::kRecentRows, {1, 2, 3, 4, 5, 6});
        const std::string editorBytes = "# mine\n" + HistoryFile::Text(edited);
        WriteAll(store.FilePath(), editorBytes);

        DrawHistory second = first;
        second.StoreDraw(DrawHistory::kNextDrawRow, {4, 12, 17, 25, 31, 40});
        const HistorySaving saving = store.Save(second, "new draw of 1997-04-09", first.DrawArchive());
        EXPECT_EQ(saving.outcome, each.outcome) << each.name << ": " << saving.problem;
        if (each.outcome == SaveOutcome::Moved)
            EXPECT_EQ(ReadAll(store.FilePath()), editorBytes) << each.name;
        else
            EXPECT_EQ(ReadAll(store.FilePath()), "# mine\n" + HistoryFile::Text(second)) << each.name;
    }
}

// What the user wrote into the file as comments survives a save.
TEST(HistoryFileStore, CommentLinesSurviveASave)
{
    ScratchFolder folder;
    const std::string data = folder.Path("data");
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
    std::string text = HistoryFile::Text(DrawHistory::BuiltIn());
    // The inserted text starts with a line break and ends without one. It goes in before the break
    // that leads to draw 100, so the note ends up on a line of its own directly above that draw.
    text.insert(text.find("\n100 "), "\n# my note before draw 100");
    // A comment after the last draw is the harder case: the added draw has to go in before it, or
    // the closing note would end up in the middle of the draws.
    text += "# the end\n";
    const std::string path = data + "/draws.txt";
    WriteAll(path, text);
    HistoryFileStore store(data);
    HistoryLoading loading = store.Load();
    ASSERT_EQ(loading.outcome, LoadOutcome::Loaded) << loading.message;
    loading.history.StoreDraw(DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(store.Save(loading.history).outcome, SaveOutcome::Saved);
    const std::string saved = ReadAll(path);
    EXPECT_NE(saved.find("# my note before draw 100\n100 "), std::string::npos) << saved;
    // Checks the order at the very end of the file: first draw 217, then the note. On failure the
    // last 80 characters are enough to see it.
    EXPECT_TRUE(saved.ends_with("217 1997-04-05 1 2 3 4 5 6\n# the end\n")) << saved.substr(saved.size() - 80);
}

// A file the user made write-protected is refused, not replaced. Root may write any
// file, so the case holds for other users only.
TEST(HistoryFileStore, AWriteProtectedFileIsNotReplaced)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file; the end-to-end test runs this case as another user";
    ScratchFolder folder;
    const std::string data = folder.Path("data");
    ASSERT_EQ(::mkdir(data.c_str(), 0755), 0);
    const std::string path = data + "/draws.txt";
    WriteAll(path, HistoryFile::Text(DrawHistory::BuiltIn()));
    ::chmod(path.c_str(), 0444);
    // The folder stays writable at 0755, so a rename over the file would succeed whatever the
    // file's own mode is. The refusal has to come from a look at that mode.
    const std::string before = ReadAll(path);
    HistoryFileStore store(data);
    DrawHistory history = DrawHistory::BuiltIn();
    history.StoreDraw(DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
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
    ScratchFolder folder;
    HistoryFileStore store(folder.Path("data"));
    const std::string versionsFolder = folder.Path("data/versions");
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    DrawHistory history = DrawHistory::BuiltIn();
    ::mkdir(store.Folder().c_str(), 0755);
    WriteAll(store.FilePath(), HistoryFile::Text(history));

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
        {"a removal", DrawHistory::FromArchive(fewer), "removal of the 2 newest draws",
         "removal of the 2 newest draws"},
    };
    for (const Case& each : cases) {
        const std::size_t before = store.Versions().size();
        const std::string file = ReadAll(store.FilePath());
        ASSERT_EQ(store.Save(each.history, each.change).outcome, SaveOutcome::Saved) << each.name;
        const std::vector<HistoryVersion> versions = store.Versions();
        ASSERT_EQ(versions.size(), before + 1) << each.name;
        EXPECT_EQ(versions.front().change, each.named) << each.name;
        const std::string kept = versionsFolder + "/" + versions.front().name;
        ASSERT_EQ(KindOf(kept), S_IFREG) << each.name;
        EXPECT_EQ(ReadAll(kept), file) << each.name;
    }

    // A restore puts a version back byte for byte and keeps a version of its own.
    const std::vector<HistoryVersion> versions = store.Versions();
    const std::string removed = ReadAll(store.FilePath());
    const std::string wanted = ReadAll(versionsFolder + "/" + versions.front().name);
    ASSERT_EQ(store.Restore(versions.front(), "undo of removal").outcome, SaveOutcome::Saved);
    EXPECT_EQ(ReadAll(store.FilePath()), wanted);
    ASSERT_EQ(store.Versions().size(), versions.size() + 1);
    EXPECT_EQ(store.Versions().front().change, "undo of removal");
    const std::string undoable = versionsFolder + "/" + store.Versions().front().name;
    ASSERT_EQ(KindOf(undoable), S_IFREG);
    EXPECT_EQ(ReadAll(undoable), removed) << "the restore can be undone";
    const HistoryVersion whole = store.ReadWhole(versions.front());
    ASSERT_TRUE(whole.history.has_value()) << whole.problem;
    EXPECT_EQ(store.Save(*whole.history).outcome, SaveOutcome::Saved);
    EXPECT_EQ(store.Versions().size(), versions.size() + 1) << "a save that changes nothing keeps no version";
}

// A version that cannot be kept stops the save: nothing changes without its way back.
TEST(HistoryFileStore, AVersionThatCannotBeKeptStopsTheSave)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path("data"));
    ASSERT_EQ(store.Save(WithNewDraw()).outcome, SaveOutcome::Saved);
    const std::string before = ReadAll(store.FilePath());
    // A plain file where the versions folder goes.
    const std::string versions = folder.Path("data/versions");
    std::filesystem::remove_all(versions);
    WriteAll(versions, "");
    DrawHistory history = WithNewDraw();
    history.StoreDraw(DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
    const HistorySaving saving = store.Save(history);
    EXPECT_EQ(saving.outcome, SaveOutcome::Failed);
    EXPECT_NE(saving.problem.find("the version of it that lets the change be undone cannot be kept"), std::string::npos)
        << saving.problem;
    EXPECT_EQ(ReadAll(store.FilePath()), before);
}

} // namespace

namespace {

// The environment variables a test sets, put back as they were when it ends.
class SavedVariables {
public:
    // Only remembers the values and changes nothing; the test sets its own afterwards. The names
    // are kept as pointers, so they must outlive the object, as string literals do.
    explicit SavedVariables(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            // The value is copied into a string, because the pointer from getenv may no longer be
            // valid after the variable is set. A variable that is not set is kept as no value, to
            // be told apart from an empty one.
            m_saved.push_back({name, value != nullptr ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    // Runs on each way out of the test, also when an ASSERT leaves it early, so that tests run
    // later in the same process find their home folder again.
    ~SavedVariables()
    {
        for (const auto& [name, value] : m_saved)
            Set(name, value);
    }
    // A copy would put the variables back a second time, at the end of its own life.
    SavedVariables(const SavedVariables&) = delete;
    SavedVariables& operator=(const SavedVariables&) = delete;

    // No value removes the variable, while an empty string sets it to empty. The cases below need
    // both.
    static void Set(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    static std::optional<std::string> Get(const char* name)
    {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

// The data folder as the desktop's other programs find it, paths as bytes: a relative
// XDG_DATA_HOME and a HOME that is none are mended in the environment too, so the rest
// of the program finds the same home folder. "~" in a case is the account's home.
TEST(HistoryFileStore, TheUserDataFolderFollowsTheDesktopsRules)
{
    const SavedVariables saved({"HOME", "XDG_DATA_HOME"});
    const passwd* account = ::getpwuid(::geteuid());
    ASSERT_NE(account, nullptr);
    // Copied at once, because getpwuid returns storage of the library's own that a later lookup
    // may overwrite.
    const std::string accountHome = account->pw_dir;
    // The cases with "~" expect a folder below the account's home. With "/" as that home they
    // could not hold, since "/" is treated as no home at all.
    ASSERT_TRUE(accountHome.starts_with('/') && accountHome != "/");
    // Only a leading "~" is replaced; other texts, the "(unset)" mark among them, pass through as
    // they are.
    const auto expand = [&accountHome](const std::string& text) {
        return text.starts_with('~') ? accountHome + text.substr(1) : text;
    };
    using Text = std::optional<std::string>;
    struct Case {
        Text home, dataHome;
        const char* folder;
        Text homeAfter, dataHomeAfter;
    };
    const Text unset;
    // An absolute XDG_DATA_HOME wins and is joined as it stands, so "/data/" gives a doubled
    // slash. HOME is tidied for the result only: "/home//ann/./x/../" leads to /home/ann but keeps
    // its spelling in the environment. An unset, empty or relative HOME is replaced by the
    // account's home, unless XDG_DATA_HOME already settles the folder. A HOME that comes down to
    // "/" gives no folder. The \xff bytes are not valid UTF-8 and must come through unchanged.
    const Case cases[] = {
        {"/home/ann", unset, "/home/ann/.local/share/velmora-lotto-analyzer", "/home/ann", unset},
        {"/home//ann/./x/../", unset, "/home/ann/.local/share/velmora-lotto-analyzer", "/home//ann/./x/../", unset},
        {"/home/ann", "", "/home/ann/.local/share/velmora-lotto-analyzer", "/home/ann", ""},
        {"/home/ann", "/data", "/data/velmora-lotto-analyzer", "/home/ann", "/data"},
        {"/home/ann", "/data/", "/data//velmora-lotto-analyzer", "/home/ann", "/data/"},
        {"/home/ann", "/", "//velmora-lotto-analyzer", "/home/ann", "/"},
        {"/home/ann", "relative", "/home/ann/.local/share/velmora-lotto-analyzer", "/home/ann", unset},
        {unset, "/data", "/data/velmora-lotto-analyzer", unset, "/data"},
        {"/", "/data", "/data/velmora-lotto-analyzer", "/", "/data"},
        {unset, unset, "~/.local/share/velmora-lotto-analyzer", "~", unset},
        {"", unset, "~/.local/share/velmora-lotto-analyzer", "~", unset},
        {"relative", "relative", "~/.local/share/velmora-lotto-analyzer", "~", unset},
        {"/", unset, "", "/", unset},
        {"//", unset, "", "//", unset},
        {"/x/..", unset, "", "/x/..", unset},
        {"/", "relative", "", "/", unset},
        {"/home/\xff\xfe", unset, "/home/\xff\xfe/.local/share/velmora-lotto-analyzer", "/home/\xff\xfe", unset},
        {"/home/ann", "/d/\xff", "/d/\xff/velmora-lotto-analyzer", "/home/ann", "/d/\xff"},
    };
    for (const Case& each : cases) {
        const std::string name = each.home.value_or("(unset)") + " " + each.dataHome.value_or("(unset)");
        // Both variables are set anew for each case, because UserDataFolder may have changed them
        // in the one before.
        SavedVariables::Set("HOME", each.home);
        SavedVariables::Set("XDG_DATA_HOME", each.dataHome);
        const std::string folder = HistoryFileStore::UserDataFolder();
        EXPECT_EQ(folder, expand(each.folder)) << name;
        // Looked at after the call, since the mended environment is part of the result. The
        // "(unset)" mark makes a missing variable differ from an empty one.
        EXPECT_EQ(SavedVariables::Get("HOME").value_or("(unset)"), expand(each.homeAfter.value_or("(unset)"))) << name;
        EXPECT_EQ(SavedVariables::Get("XDG_DATA_HOME").value_or("(unset)"), each.dataHomeAfter.value_or("(unset)"))
            << name;
        // Without a folder the path must be empty too; simply adding the name would give
        // "/draws.txt" in the root folder.
        EXPECT_EQ(HistoryFileStore::UserHistoryPath(), folder.empty() ? std::string() : folder + "/draws.txt") << name;
    }
}

} // namespace

namespace {

// A store on a history file and three kept versions, each a change of one more draw.
struct StoreWithVersions {
    ScratchFolder folder;
    HistoryFileStore store{folder.Path("data")};
    std::string versionsFolder = folder.Path("data/versions");

    StoreWithVersions()
    {
        EXPECT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
        DrawHistory history = DrawHistory::BuiltIn();
        for (std::uint8_t draw = 1; draw <= 3; ++draw) {
            history.StoreDraw(DrawHistory::kNextDrawRow, {draw, 12, 17, 25, 31, 40});
            EXPECT_EQ(store.Save(history, "change " + std::to_string(draw)).outcome, SaveOutcome::Saved);
        }
    }
    std::string FileOf(const HistoryVersion& version) const { return versionsFolder + "/" + version.name; }
};

// What another program does to a version between the list and the restore: the
// restore reads it once, refuses with the reason, names the version, and writes
// nothing, neither the history file nor a version.
TEST(HistoryFileStore, ARestoreOfAVersionChangedSinceItWasListedWritesNothing)
{
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> change;
        const char* problem;
    };
    const Case cases[] = {
        {"renamed away", [](const std::string& path) { ::rename(path.c_str(), (path + ".away").c_str()); },
         "cannot be used: there is no such file"},
        {"emptied", [](const std::string& path) { WriteAll(path, ""); }, "cannot be used: it is empty"},
        {"damaged", [](const std::string& path) { WriteAll(path, "0 1995-03-08 1 2 3\n"); }, "line 1 cannot be used"},
        {"holding other draws",
         [](const std::string& path) { WriteAll(path, HistoryFile::Text(DrawHistory::BuiltIn())); },
         "holds other draws than when it was listed"},
    };
    for (const Case& each : cases) {
        StoreWithVersions fixture;
        const std::vector<HistoryVersion> versions = fixture.store.Versions();
        ASSERT_EQ(versions.size(), 3u) << each.name;
        const HistoryVersion& listed = versions[1];
        const std::string file = ReadAll(fixture.store.FilePath());
        each.change(fixture.FileOf(listed));
        const std::set<std::string> kept = ScratchFolder::Entries(fixture.versionsFolder);

        const HistorySaving saving = fixture.store.Restore(listed, "restore");
        EXPECT_EQ(saving.outcome, SaveOutcome::Failed) << each.name;
        EXPECT_TRUE(saving.problem.starts_with("Nothing was restored: ")) << saving.problem;
        EXPECT_NE(saving.problem.find(listed.name), std::string::npos) << saving.problem;
        EXPECT_NE(saving.problem.find(each.problem), std::string::npos) << saving.problem;
        EXPECT_EQ(ReadAll(fixture.store.FilePath()), file) << each.name;
        EXPECT_EQ(ScratchFolder::Entries(fixture.versionsFolder), kept) << each.name;
    }
}

// A version's id stays its own while later changes move its place in the list, and
// the version listed under it is the one a restore puts back.
TEST(HistoryFileStore, AnIdNamesTheSameVersionAfterFurtherChanges)
{
    StoreWithVersions fixture;
    const HistoryVersion first = fixture.store.Versions()[1];
    ASSERT_EQ(first.id, 2);
    const std::string bytes = ReadAll(fixture.FileOf(first));
    DrawHistory history = DrawHistory::FromArchive(HistoryFile::Read(ReadAll(fixture.store.FilePath())).draws);
    for (std::uint8_t draw = 5; draw <= 7; ++draw) {
        history.StoreDraw(DrawHistory::kNextDrawRow, {draw, 12, 17, 25, 31, 40});
        ASSERT_EQ(fixture.store.Save(history).outcome, SaveOutcome::Saved);
    }
    const std::vector<HistoryVersion> later = fixture.store.Versions();
    const auto same = std::find_if(later.begin(), later.end(), [](const HistoryVersion& v) { return v.id == 2; });
    ASSERT_NE(same, later.end());
    EXPECT_EQ(same - later.begin(), 4) << "its place moved";
    EXPECT_EQ(same->name, first.name);
    EXPECT_EQ(same->change, "change 2");
    ASSERT_EQ(fixture.store.Restore(*same, "restore").outcome, SaveOutcome::Saved);
    EXPECT_EQ(ReadAll(fixture.store.FilePath()), bytes);
}

// A version of the earlier form, listed and then numbered by another change before
// the restore, is found by the id the list gave it.
TEST(HistoryFileStore, ARestoreFindsAnEarlierVersionNumberedSinceItWasListed)
{
    ScratchFolder folder;
    HistoryFileStore store(folder.Path("data"));
    ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired);
    ASSERT_EQ(store.Save(WithNewDraw()).outcome, SaveOutcome::Saved);
    const std::string versions = folder.Path("data/versions");
    std::filesystem::remove_all(versions);
    ASSERT_EQ(::mkdir(versions.c_str(), 0755), 0);
    const std::string builtIn = HistoryFile::Text(DrawHistory::BuiltIn());
    WriteAll(versions + "/2026-12-25T17-08-03 before import of a.csv.txt", builtIn);
    const HistoryVersion listed = store.Versions().front();
    ASSERT_EQ(listed.id, 1);
    DrawHistory more = WithNewDraw();
    more.StoreDraw(DrawHistory::kNextDrawRow, {1, 2, 3, 4, 5, 6});
    ASSERT_EQ(store.Save(more).outcome, SaveOutcome::Saved);
    ASSERT_FALSE(Exists(versions + "/" + listed.name)) << "numbered by the save";
    const HistorySaving saving = store.Restore(listed, "restore");
    ASSERT_EQ(saving.outcome, SaveOutcome::Saved) << saving.problem;
    EXPECT_EQ(ReadAll(store.FilePath()), builtIn);
}

} // namespace

namespace {

struct FileIdentity {
    ino_t inode = 0;
    std::int64_t mtimeSeconds = 0;
    long mtimeNanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {};
    return {info.st_ino, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

// A save of the draws the file holds (or, with no file, the built-in ones) keeps no
// version and writes nothing, however the change is named and however the file is
// laid out.
TEST(HistoryFileStore, ASaveThatChangesNoDrawKeepsNoVersionAndWritesNothing)
{
    const std::string builtIn = HistoryFile::Text(DrawHistory::BuiltIn());
    struct Case {
        const char* name;
        const char* file; // none: no history file yet
        DrawHistory saved;
        const char* change;
    };
    const std::string withDraw = HistoryFile::Text(WithNewDraw());
    const std::string commented = "# the user's note\n" + withDraw + "# the end\n";
    std::string windowsLines;
    for (const char c : withDraw)
        windowsLines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const Case cases[] = {
        {"no file, the built-in draws", nullptr, DrawHistory::BuiltIn(), ""},
        {"the file's own draws", withDraw.c_str(), WithNewDraw(), ""},
        {"the file's draws among the user's comments", commented.c_str(), WithNewDraw(), ""},
        {"the file's draws in lines that end as on Windows", windowsLines.c_str(), WithNewDraw(), ""},
        {"the built-in file's draws, named as an import", builtIn.c_str(), DrawHistory::BuiltIn(), "import of x.csv"},
    };
    for (const Case& each : cases) {
        ScratchFolder folder;
        HistoryFileStore store(folder.Path("data"));
        ASSERT_EQ(store.TakeLock().outcome, LockOutcome::Acquired) << each.name;
        if (each.file != nullptr) {
            WriteAll(store.FilePath(), each.file);
            MakeOlder(store.FilePath());
        }
        const FileIdentity before = IdentityOf(store.FilePath());
        const HistorySaving saving = store.Save(each.saved, each.change);
        EXPECT_EQ(saving.outcome, SaveOutcome::Saved) << each.name << ": " << saving.problem;
        EXPECT_EQ(Exists(store.FilePath()), each.file != nullptr) << each.name;
        EXPECT_TRUE(IdentityOf(store.FilePath()) == before) << each.name << ": the file was written";
        if (each.file != nullptr) {
            EXPECT_EQ(ReadAll(store.FilePath()), each.file) << each.name;
        }
        EXPECT_TRUE(store.Versions().empty()) << each.name << ": " << store.Versions().front().change;
    }
}

// A restore puts back a version's bytes: when they are the file's own it writes
// nothing; when they differ from the file only in comments, the file changes and a
// version of it is kept.
TEST(HistoryFileStore, ARestoreWritesOnlyWhenTheBytesDiffer)
{
    StoreWithVersions fixture;
    const HistoryVersion newest = fixture.store.Versions().front();
    const std::string bytes = ReadAll(fixture.FileOf(newest));
    ASSERT_EQ(fixture.store.Restore(newest, "restore").outcome, SaveOutcome::Saved);
    ASSERT_EQ(ReadAll(fixture.store.FilePath()), bytes);
    MakeOlder(fixture.store.FilePath());
    const FileIdentity restored = IdentityOf(fixture.store.FilePath());
    const std::size_t kept = fixture.store.Versions().size();

    const HistoryVersion again = fixture.store.Versions()[1];
    ASSERT_EQ(again.name, newest.name);
    ASSERT_EQ(fixture.store.Restore(again, "restore").outcome, SaveOutcome::Saved);
    EXPECT_TRUE(IdentityOf(fixture.store.FilePath()) == restored) << "the same bytes are not written again";
    EXPECT_EQ(fixture.store.Versions().size(), kept);

    WriteAll(fixture.store.FilePath(), "# a note of the user's\n" + bytes);
    ASSERT_EQ(fixture.store.Restore(again, "restore").outcome, SaveOutcome::Saved);
    EXPECT_EQ(ReadAll(fixture.store.FilePath()), bytes);
    EXPECT_EQ(fixture.store.Versions().size(), kept + 1);
    EXPECT_EQ(ReadAll(fixture.FileOf(fixture.store.Versions().front())), "# a note of the user's\n" + bytes);
}

} // namespace
