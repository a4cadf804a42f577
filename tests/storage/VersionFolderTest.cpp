/*
 * Tests the folder of saved history versions on real files in a scratch folder. A version goes in
 * through Keep, Prune then trims the folder, and List, Read and Bytes give the content back. The
 * tests also cover names that do not have a version's shape, a file whose text is no valid history
 * and a write that fails part way.
 */
#include "history/HistoryFile.h"
#include "storage/VersionFolder.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(VersionFolder, NamesTellTimeAndChange)
{
    struct Case {
        const char* name;
        bool version;
    };
    // The accepted shape is a date, "T", a time, an optional dash with a number, " before ", some
    // change text and ".txt". An empty change or a dash with no number after it is refused.
    const Case cases[] = {
        {"2026-12-25T17-08-03 before import of results.csv.txt", true},
        {"2026-12-25T17-08-03-12 before new draw of 1997-04-05.txt", true},
        {"2026-12-25T17-08-03 before .txt", false},
        {"2026-12-25T17-08-03- before x.txt", false},
        {"2026-12-25 17-08-03 before x.txt", false},
        {"2026-12-25T17-08-03 before x.csv", false},
        {"notes.txt", false},
        {"", false},
    };
    for (const Case& each : cases)
        EXPECT_EQ(VersionFolder::IsVersionName(each.name), each.version) << each.name;
}

// Each version holds the bytes it was given; the twenty-first removes the oldest and
// nothing else in the folder; the list runs newest first.
TEST(VersionFolder, KeepsTheNewestTwentyAndOnlyRemovesItsOwn)
{
    const ScratchFolder base;
    const VersionFolder versions(base.Path("versions"));
    const std::string history = HistoryFile::Text(DrawHistory::BuiltIn());
    std::vector<std::string> names;
    // One round more than the folder keeps, so the last Prune has a version to remove.
    for (int change = 1; change <= VersionFolder::kKept + 1; ++change) {
        // The added line makes the bytes of each round differ, and the slash in "a/b" tests that a
        // change text cannot put a path separator into a file name.
        const VersionFolder::Kept kept = versions.Keep(history + "# change " + std::to_string(change) + "\n",
                                                       "change " + std::to_string(change) + " of a/b");
        ASSERT_TRUE(kept.problem.empty()) << kept.problem;
        EXPECT_EQ(kept.name.find('/'), std::string::npos) << kept.name;
        names.push_back(kept.name);
        // Written after the first Keep because an ofstream makes no folder, and early enough that
        // every Prune meets it.
        if (change == 1)
            std::ofstream(versions.Path() + "/notes.txt") << "mine";
        versions.Prune();
    }
    const std::set<std::string> left = ScratchFolder::Entries(versions.Path());
    // The kept versions plus notes.txt.
    EXPECT_EQ(left.size(), static_cast<std::size_t>(VersionFolder::kKept) + 1);
    EXPECT_FALSE(left.contains(names.front())) << "the oldest goes";
    EXPECT_TRUE(left.contains("notes.txt")) << "the user's file stays";
    const std::vector<HistoryVersion> listed = versions.List();
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(VersionFolder::kKept));
    EXPECT_EQ(listed.front().name, names.back());
    EXPECT_EQ(listed.front().change, "change 21 of a_b");
    EXPECT_EQ(versions.Bytes(listed.front().name), history + "# change 21\n");
    // The last in the list is the oldest one left, from change 2. Its added "#" line must not stop
    // it from being read as a history.
    ASSERT_TRUE(listed.back().history.has_value()) << listed.back().problem;
    EXPECT_EQ(listed.back().history->TotalDraws(), 217);
}

TEST(VersionFolder, ADamagedVersionIsNamedAndAFailedKeepSaysWhy)
{
    const ScratchFolder base;
    const VersionFolder versions(base.Path("versions"));
    ::mkdir(versions.Path().c_str(), 0755);
    const std::string damaged = "2026-01-01T00-00-00 before import of x.csv.txt";
    // The line gives three numbers where a draw has six. The temporary stream closes at the end of
    // the statement, so the text is in the file before Read opens it.
    std::ofstream(versions.Path() + "/" + damaged) << "0 1995-03-08 1 2 3\n";
    const HistoryVersion version = versions.Read(damaged);
    EXPECT_FALSE(version.history.has_value());
    EXPECT_NE(version.problem.find(damaged + ", line 1 cannot be used"), std::string::npos) << version.problem;
    EXPECT_NE(versions.Read("../draws.txt").problem.find("is not the name of a version"), std::string::npos);

    {
        // The history text is longer than 100 bytes, so the write breaks off inside it. The block
        // ends the limit before the folder is looked at again.
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.IsSet());
        const VersionFolder::Kept kept = versions.Keep(HistoryFile::Text(DrawHistory::BuiltIn()), "import of y.csv");
        EXPECT_NE(kept.problem.find("File too large"), std::string::npos) << kept.problem;
    }
    EXPECT_EQ(ScratchFolder::Entries(versions.Path()), std::set<std::string>{damaged}) << "no half version is left";
}

} // namespace
