/*
 * Runs VersionFolder on real files in scratch folders, mostly along the path of a change: Keep
 * writes the bytes under a counted name, Prune removes the oldest beyond twenty, List gives what
 * is left, newest first. ReadOnce and ReadWhole then bring a version back, or a problem in words;
 * an empty problem means success. The counter in the name decides the order, so several tests set
 * clocks, time zones and names of an earlier form against it. Other tests damage the bytes and
 * check which reading notices.
 */
#include "history/HistoryFile.h"
#include "storage/VersionFolder.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// 2026-12-29 14:05:09 UTC.
constexpr std::time_t kNoon = 1798553109;
constexpr std::time_t kDay = 24 * 60 * 60;

// The added line is a comment to the history reader, so these texts share the same 217 draws but
// differ in their bytes. Comparing with Text(n) therefore tells which change a version was kept
// for.
std::string Text(int change)
{
    return HistoryFile::Text(DrawHistory::BuiltIn()) + "# change " + std::to_string(change) + "\n";
}

// One field of every version listed, in the list's order.
template <typename Field>
std::vector<Field> Each(const std::vector<HistoryVersion>& versions, Field HistoryVersion::*field)
{
    // Field follows from the member pointer: &HistoryVersion::id gives a vector of int,
    // &HistoryVersion::name one of strings. A whole column of the list can so be compared at once.
    std::vector<Field> values;
    values.reserve(versions.size());
    for (const HistoryVersion& version : versions)
        values.push_back(version.*field);
    return values;
}

// TZ for the length of a test.
class TimeZone {
public:
    explicit TimeZone(const char* zone)
    {
        // The old value is copied before Set runs, since setenv may change the memory that getenv
        // points into.
        if (const char* was = std::getenv("TZ"))
            m_was = was;
        Set(zone);
    }
    ~TimeZone() { Set(m_was ? m_was->c_str() : nullptr); }
    // A copy would put the old zone back a second time, at the end of its own life.
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

    // Null stands for no TZ at all. tzset makes the C library take up the change at once;
    // localtime_r, for one, need not look at the environment by itself.
    static void Set(const char* zone)
    {
        if (zone != nullptr)
            ::setenv("TZ", zone, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Without a value when TZ was not set, which is not the same as TZ set to an empty text: the
    // first is undone with unsetenv, the second with setenv.
    std::optional<std::string> m_was;
};

TEST(VersionFolder, NamesTellTimeAndChange)
{
    struct Case {
        const char* name;
        bool version;
    };
    // Counters of six and seven digits pass; five digits, ten digits and zero do not. The earlier
    // form has neither counter nor Z, and its time may be followed by a dash and a number, as in
    // -12, but not by a bare dash. Both forms need words after "before" and .txt at the end.
    const Case cases[] = {
        {"v000123 2026-12-29T14-05-09Z before import of results.csv.txt", true},
        {"v1234567 2026-12-29T14-05-09Z before x.txt", true},
        {"v000001 2026-12-29T14-05-09Z before new draw of 1997-04-05.txt", true},
        {"v00012 2026-12-29T14-05-09Z before x.txt", false},
        {"v0000000001 2026-12-29T14-05-09Z before x.txt", false},
        {"v000000 2026-12-29T14-05-09Z before x.txt", false},
        {"v000123 2026-12-29T14-05-09 before x.txt", false},
        {"v000123  2026-12-29T14-05-09Z before x.txt", false},
        {"v000123 2026-12-29T14-05-09Z before .txt", false},
        {"V000123 2026-12-29T14-05-09Z before x.txt", false},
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
// nothing else in the folder; the list runs newest first, each with its counter.
TEST(VersionFolder, KeepsTheNewestTwentyAndOnlyRemovesItsOwn)
{
    const ScratchFolder base;
    const VersionFolder versions(base.Path("versions"));
    std::vector<std::string> names;
    // One change more than is kept, so exactly one version has to go: the first, leaving numbers 2
    // to 21.
    for (int change = 1; change <= VersionFolder::kKept + 1; ++change) {
        const VersionFolder::Kept kept = versions.Keep(Text(change), "change " + std::to_string(change) + " of a/b");
        ASSERT_TRUE(kept.problem.empty()) << kept.problem;
        EXPECT_EQ(kept.name.find('/'), std::string::npos) << kept.name;
        names.push_back(kept.name);
        // A stream makes no folder, so the note can be written only once the first Keep has made
        // it. It is then there for each Prune of the loop.
        if (change == 1)
            std::ofstream(versions.Path() + "/notes.txt") << "mine";
        versions.Prune(kept.name);
    }
    EXPECT_TRUE(names.back().starts_with("v000021 ")) << names.back();
    const std::set<std::string> left = ScratchFolder::Entries(versions.Path());
    EXPECT_EQ(left.size(), static_cast<std::size_t>(VersionFolder::kKept) + 1);
    EXPECT_FALSE(left.contains(names.front())) << "the oldest goes";
    EXPECT_TRUE(left.contains("notes.txt")) << "the user's file stays";
    const std::vector<HistoryVersion> listed = versions.List();
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(VersionFolder::kKept));
    EXPECT_EQ(listed.front().name, names.back());
    EXPECT_EQ(listed.front().id, 21);
    EXPECT_EQ(listed.back().id, 2);
    // A slash would split the file's name into folders, so it comes back as an underscore.
    EXPECT_EQ(listed.front().change, "change 21 of a_b");
    EXPECT_EQ(versions.ReadOnce(listed.front().name).bytes, Text(21));
    EXPECT_TRUE(listed.back().problem.empty()) << listed.back().problem;
    EXPECT_EQ(listed.back().draws, 217);
}

// Whatever the clock does between changes, the list runs in the order they were kept
// and every prune keeps the one just kept.
TEST(VersionFolder, TheOrderIsTheOrderOfKeepingWhateverTheClock)
{
    struct Keeping {
        const char* zone; // the zone the program runs in; times are the clock's own
        std::time_t time;
    };
    struct Case {
        const char* name;
        std::vector<Keeping> keepings;
    };
    // In a POSIX zone the sign is turned round: XXX-14 is 14 hours ahead of UTC. These twenty-one
    // read 04:05:09 on 30 December by local time, and the one added below, a second later, reads
    // 14:05:10 on the 29th. Ordered by local time, the newest would come out as the oldest.
    std::vector<Keeping> zoneAhead(VersionFolder::kKept + 1, {"XXX-14", kNoon});
    zoneAhead.push_back({"UTC", kNoon + 1});
    std::vector<Keeping> setBack;
    setBack.reserve(VersionFolder::kKept + 2);
    // Twenty-two times, each a day before the last. Ordered by time, the version just kept would
    // be the first one to prune.
    for (int at = 0; at < VersionFolder::kKept + 2; ++at)
        setBack.push_back({"UTC", kNoon - at * kDay});
    // The second Berlin time is 2400 seconds after the first although its wall clock reads twenty
    // minutes less. With equal seconds, the time gives no order at all and the counter has to.
    const Case cases[] = {
        {"a clock set back a day", {{"UTC", kNoon}, {"UTC", kNoon - kDay}, {"UTC", kNoon - kDay + 1}}},
        {"the same second", {{"UTC", kNoon}, {"UTC", kNoon}, {"UTC", kNoon}}},
        // 02:30 summer time, then 02:10 winter time.
        {"the hour again after daylight saving ends", {{"Europe/Berlin", 1792888200}, {"Europe/Berlin", 1792890600}}},
        {"twenty-one changes fourteen hours ahead, then one in UTC", zoneAhead},
        {"every change a day earlier than the one before", setBack},
    };
    for (const Case& each : cases) {
        const ScratchFolder base;
        const VersionFolder versions(base.Path("versions"));
        std::vector<std::string> kept;
        for (const Keeping& keeping : each.keepings) {
            // Lives to the end of this pass, so Keep, Prune and List all run in the zone, and the
            // former one is back before the next pass sets its own.
            const TimeZone zone(keeping.zone);
            const VersionFolder::Kept version =
                versions.Keep(Text(static_cast<int>(kept.size()) + 1), "change", keeping.time);
            ASSERT_TRUE(version.problem.empty()) << each.name << ": " << version.problem;
            versions.Prune(version.name);
            kept.push_back(version.name);
            // Asked after each prune, not just at the end, since a wrong rank at one step could be
            // hidden by a later keep.
            EXPECT_EQ(versions.List().front().name, version.name) << each.name << ": the one just kept is the newest";
        }
        const std::vector<HistoryVersion> listed = versions.List();
        // The short cases still have all they made. The two long ones make 22 and have 20 left, so
        // the reverse walk over kept below stops after numbers 22 down to 3.
        const std::size_t left = std::min<std::size_t>(kept.size(), VersionFolder::kKept);
        ASSERT_EQ(listed.size(), left) << each.name;
        std::vector<std::string> newestFirst(kept.rbegin(), kept.rbegin() + static_cast<std::ptrdiff_t>(left));
        EXPECT_EQ(Each(listed, &HistoryVersion::name), newestFirst) << each.name;
        // The counter goes on from the highest number and not from how many files are left: with
        // 20 files the newest is still 22.
        EXPECT_EQ(listed.front().id, static_cast<int>(kept.size())) << each.name;
    }
}

// Versions of the earlier form are listed in the order of their times, before every
// counted one, with the ids they will have, and the list renames nothing; the first
// keep numbers them so, once, bytes and words as they were.
TEST(VersionFolder, EarlierNamesAreNumberedOnceBeforeNewerOnes)
{
    const ScratchFolder base;
    const VersionFolder versions(base.Path("versions"));
    // The earlier files are put here before any Keep, so the test makes the folder itself. The 0
    // also shows that the constructor has not made it.
    ASSERT_EQ(::mkdir(versions.Path().c_str(), 0755), 0);
    // In the order of their times, though not of their names' letters everywhere.
    const std::vector<std::string> earlier = {
        "2026-12-25T17-08-03 before import of a.csv.txt",
        "2026-12-25T17-08-03-2 before import of b.csv.txt",
        "2026-12-25T17-08-03-10 before import of c.csv.txt",
        "2026-12-26T09-00-00 before new draw of 1997-04-05.txt",
    };
    // The second name begins like a version of the earlier form but ends in .csv, so it must be
    // neither listed nor renamed.
    const std::set<std::string> theUsers = {"notes.txt", "2026-12-27T00-00-00 before mine.csv"};
    // Written last to first, so the order in which the files were made cannot give the right list
    // by chance. Sorted by letters, "-10" would come before "-2", so that part has to be compared
    // as a number. Text(at + 1) matches the id each version is to get.
    for (std::size_t at = earlier.size(); at-- > 0;)
        ASSERT_TRUE(ScratchFolder::Put(versions.Path() + "/" + earlier[at], Text(static_cast<int>(at) + 1)));
    for (const std::string& name : theUsers)
        ASSERT_TRUE(ScratchFolder::Put(versions.Path() + "/" + name, "mine"));
    const std::set<std::string> before = ScratchFolder::Entries(versions.Path());

    const std::vector<HistoryVersion> listed = versions.List();
    EXPECT_EQ(ScratchFolder::Entries(versions.Path()), before) << "a list renames nothing";
    EXPECT_EQ(Each(listed, &HistoryVersion::name), std::vector<std::string>(earlier.rbegin(), earlier.rend()));
    EXPECT_EQ(Each(listed, &HistoryVersion::id), (std::vector<int>{4, 3, 2, 1}));
    // An id can be used before any file name carries it: 2 leads to the second earliest file,
    // still under its earlier name.
    EXPECT_EQ(versions.NameOf(2), earlier[1]);

    // By its time, in November 2025, this version would be the oldest of all. The earlier names
    // take 1 to 4 first, so it gets 5.
    const VersionFolder::Kept kept = versions.Keep(Text(5), "import of d.csv", kNoon - 400 * kDay);
    ASSERT_TRUE(kept.problem.empty()) << kept.problem;
    versions.Prune(kept.name);
    const std::vector<HistoryVersion> numbered = versions.List();
    EXPECT_EQ(Each(numbered, &HistoryVersion::id), (std::vector<int>{5, 4, 3, 2, 1}))
        << "a clock a year behind changes no order";
    EXPECT_EQ(Each(numbered, &HistoryVersion::change),
              (std::vector<std::string>{"import of d.csv", "new draw of 1997-04-05", "import of c.csv",
                                        "import of b.csv", "import of a.csv"}));
    for (const HistoryVersion& version : numbered) {
        // The "20" begins the year, so the time must follow the counter directly after the
        // renaming.
        EXPECT_TRUE(version.name.starts_with("v00000" + std::to_string(version.id) + " 20")) << version.name;
        // Number and bytes are checked together, so a renaming that swapped two files would show
        // here.
        EXPECT_EQ(versions.ReadOnce(version.name).bytes, Text(version.id)) << version.name;
    }
    for (const std::string& name : theUsers)
        EXPECT_EQ(ScratchFolder::Bytes(versions.Path() + "/" + name), "mine") << name;

    // Once counted, always counted: an earlier name found beside counted ones cannot
    // take a number before them without one that was used already, so it stays as
    // it is, the oldest, without an id.
    const std::string late = "2027-01-01T00-00-00 before import of e.csv.txt";
    ASSERT_TRUE(ScratchFolder::Put(versions.Path() + "/" + late, Text(6)));
    // Gets 6, one past the highest counter, though its time lies before that of the late file. In
    // the list below, 0 stands for no id.
    const VersionFolder::Kept next = versions.Keep(Text(7), "import of f.csv", kNoon);
    versions.Prune(next.name);
    const std::vector<HistoryVersion> mixed = versions.List();
    EXPECT_EQ(Each(mixed, &HistoryVersion::id), (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(mixed.back().name, late);
}

// With 25 versions of the earlier form whose times lie in the future (a clock that
// ran ahead), the one just kept is still the newest and survives the prune.
TEST(VersionFolder, TheJustKeptVersionSurvivesAPruneAmongFutureTimes)
{
    const ScratchFolder base;
    const VersionFolder versions(base.Path("versions"));
    ASSERT_EQ(::mkdir(versions.Path().c_str(), 0755), 0);
    for (int at = 1; at <= 25; ++at) {
        char name[64];
        std::snprintf(name, sizeof name, "2099-01-01T00-00-%02d before import of %d.csv.txt", at, at);
        ASSERT_TRUE(ScratchFolder::Put(versions.Path() + "/" + name, Text(at)));
    }
    const VersionFolder::Kept kept = versions.Keep(Text(26), "import of now.csv", kNoon);
    ASSERT_TRUE(kept.problem.empty()) << kept.problem;
    // The folder is over the limit before the first Keep, so this one prune has several to remove:
    // 25 + 1 - 20 = 6. The earlier files were numbered 1 to 25, the new one is 26, and 7 is the
    // oldest left.
    versions.Prune(kept.name);
    const std::vector<HistoryVersion> listed = versions.List();
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(VersionFolder::kKept));
    EXPECT_EQ(listed.front().name, kept.name);
    EXPECT_EQ(listed.front().id, 26);
    EXPECT_EQ(listed.back().change, "import of 7.csv") << "the six oldest go";
}

// A version that cannot be used says which and why, read once; a failed keep leaves
// no half version behind.
TEST(VersionFolder, AnUnusableVersionIsNamedAndAFailedKeepSaysWhy)
{
    const ScratchFolder base;
    const VersionFolder versions(base.Path("versions"));
    ::mkdir(versions.Path().c_str(), 0755);
    // An empty text and null are different cases: the first puts a file without bytes, the second
    // puts no file, and each has its own problem to expect.
    struct Case {
        const char* name;
        const char* bytes; // none: no file
        const char* problem;
    };
    // "../draws.txt" is to be refused for its name, not reported as a missing file.
    const Case cases[] = {
        {"v000001 2026-01-01T00-00-00Z before import of x.csv.txt", "0 1995-03-08 1 2 3\n",
         "the version v000001 2026-01-01T00-00-00Z before import of x.csv.txt, line 1 cannot be used"},
        {"2026-01-01T00-00-00 before import of x.csv.txt", "0 1995-03-08 1 2 3\n",
         "the version 2026-01-01T00-00-00 before import of x.csv.txt, line 1 cannot be used"},
        {"v000002 2026-01-01T00-00-00Z before import of y.csv.txt", "",
         "the version v000002 2026-01-01T00-00-00Z before import of y.csv.txt cannot be used: it is empty"},
        {"v000003 2026-01-01T00-00-00Z before import of z.csv.txt", nullptr,
         "the version v000003 2026-01-01T00-00-00Z before import of z.csv.txt cannot be used: there is no such file"},
        {"../draws.txt", nullptr, "../draws.txt is not the name of a version"},
    };
    std::set<std::string> files;
    for (const Case& each : cases) {
        if (each.bytes != nullptr) {
            ASSERT_TRUE(ScratchFolder::Put(versions.Path() + "/" + each.name, each.bytes));
            files.insert(each.name);
        }
        const VersionFolder::Reading reading = versions.ReadOnce(each.name);
        EXPECT_FALSE(reading.version.history.has_value()) << each.name;
        // No bytes come with a problem, even when the file had some.
        EXPECT_TRUE(reading.bytes.empty()) << each.name;
        EXPECT_NE(reading.version.problem.find(each.problem), std::string::npos) << reading.version.problem;
    }

    {
        // The built-in history is longer than 100 bytes, so it cannot be written whole, and the
        // problem has to carry the system's own words for that error. The limit's life ends with
        // this block, before the folder is looked at again.
        const FileSizeLimit limit(100);
        ASSERT_TRUE(limit.IsSet());
        const VersionFolder::Kept kept = versions.Keep(HistoryFile::Text(DrawHistory::BuiltIn()), "import of y.csv");
        EXPECT_NE(kept.problem.find("File too large"), std::string::npos) << kept.problem;
    }
    // The set also holds the name of the earlier form, which must still be there as it was after
    // the failed keep.
    EXPECT_EQ(ScratchFolder::Entries(versions.Path()), files) << "no half version is left";
}

// A listing reads a version's end: its newest draw gives the draws it shows. What only a
// whole reading finds (a fault before the end) is found by the restore's reading, which
// says where; an end that is no history's is read whole for its reason at once.
TEST(VersionFolder, AListingReadsTheEndAndAWholeReadingFindsTheRest)
{
    const std::string builtIn = HistoryFile::Text(DrawHistory::BuiltIn());
    std::string damagedInside = builtIn;
    damagedInside.replace(damagedInside.find("\n5 ") + 1, 1, "7");
    std::string windowsLines;
    for (const char c : builtIn)
        windowsLines += c == '\n' ? std::string("\r\n") : std::string(1, c);
    // With 9000 letters after the newest draw, the end that is read first holds no draw, and the
    // listing still has to arrive at 217.
    const std::string longComment = builtIn + "# " + std::string(9000, 'x') + "\n";
    std::string cutEnd = builtIn;
    cutEnd.resize(cutEnd.size() - 3);
    struct Case {
        const char* name;
        std::string bytes;
        int listedDraws;           // 0: listed with a problem
        const char* listedProblem; // the listing's problem, when it has one
        const char* wholeProblem;  // the whole reading's, when it has one
    };
    const Case cases[] = {
        {"a whole history", builtIn, 217, nullptr, nullptr},
        {"lines that end as on Windows", windowsLines, 217, nullptr, nullptr},
        {"a comment after the newest draw longer than the end read", longComment, 217, nullptr, nullptr},
        {"a fault before the end", damagedInside, 217, nullptr, "line 8 cannot be used"},
        {"a newest draw cut short", cutEnd, 0, "line 219 cannot be used", "line 219 cannot be used"},
    };
    for (const Case& each : cases) {
        // A new folder for each case, so the version kept is the only one listed and needs no
        // Prune.
        const ScratchFolder base;
        const VersionFolder versions(base.Path("versions"));
        const VersionFolder::Kept kept = versions.Keep(each.bytes, "import of x.csv", kNoon);
        ASSERT_TRUE(kept.problem.empty()) << each.name << ": " << kept.problem;
        const std::vector<HistoryVersion> listed = versions.List();
        ASSERT_EQ(listed.size(), 1u) << each.name;
        const HistoryVersion& version = listed.front();
        // This holds for the cut end too, where the whole file had to be read to find the reason.
        EXPECT_FALSE(version.history.has_value()) << each.name << ": a listing reads no version whole";
        EXPECT_EQ(version.draws, each.listedDraws) << each.name;
        if (each.listedProblem != nullptr)
            EXPECT_NE(version.problem.find(each.listedProblem), std::string::npos)
                << each.name << ": " << version.problem;
        else
            EXPECT_EQ(version.problem, "") << each.name;

        const HistoryVersion whole = versions.ReadWhole(version);
        EXPECT_EQ(whole.history.has_value(), each.wholeProblem == nullptr) << each.name;
        if (each.wholeProblem != nullptr) {
            EXPECT_NE(whole.problem.find(each.wholeProblem), std::string::npos) << each.name << ": " << whole.problem;
            EXPECT_TRUE(whole.bytes.empty()) << each.name;
        } else {
            // The Windows case has to come back with its \r\n, so these are the file's own bytes
            // and not a text written anew from the draws.
            EXPECT_EQ(whole.bytes, each.bytes) << each.name << ": the bytes its draws were read from";
            EXPECT_EQ(whole.id, version.id) << each.name;
        }
    }
}

} // namespace
