#pragma once

#include "history/HistoryStore.h"

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

// The versions of the history file kept in a folder of their own beside it, one
// plain history file per change saved, named by a counter, the time of the change
// in UTC and what it was: "v000123 2026-12-29T14-05-09Z before import of results.csv.txt".
// The counter orders them, never the time, which a clock set back or another time
// zone would reorder; it only goes up, so a version's counter is its id for its life.
// The newest kKept stay; only names of the folder's own forms are ever removed or
// renamed, so the user's own files there stay too.
//
// Versions kept under the earlier form, "2026-12-25T17-08-03[-N] before ….txt" in
// local time, come before every counted one, in the order of their times; the first
// Keep numbers them in that order.
class VersionFolder {
public:
    static constexpr const char* kFolderName = "versions";
    static constexpr int kKept = 20;
    static constexpr const char* kSavingPrefix = ".version.saving-";
    // The counter's digits in a name, so that names sort as their counters do.
    static constexpr int kCounterDigits = 6;

    explicit VersionFolder(std::string path);

    const std::string& Path() const { return m_path; }

    // Keeps `bytes`, the history file as it was before `change`, saved at `now`; the
    // name it was kept under, or a problem for the user when it could not be kept.
    // Only a holder of the history's lock keeps versions.
    struct Kept {
        std::string name;
        std::string problem;
    };
    Kept Keep(std::string_view bytes, std::string_view change) const;
    Kept Keep(std::string_view bytes, std::string_view change, std::time_t now) const;

    // Takes back a version kept for a change that was then not saved.
    void Discard(const std::string& name) const;

    // Removes the oldest versions beyond kKept, never `kept`, the one just kept.
    void Prune(std::string_view kept) const;

    // Every version, newest first, each by its name, its size and its newest draw: only
    // the end of each file is read, unless that end is no history's, when it is read
    // whole for the reason. Changes nothing in the folder: versions of the earlier form
    // show the ids the next Keep gives them.
    std::vector<HistoryVersion> List() const;

    // A listed version read whole, once, and checked to hold the draws it was listed with.
    HistoryVersion ReadWhole(const HistoryVersion& listed) const;

    // The version of that name, read and checked; its problem says why not.
    HistoryVersion Read(const std::string& name) const;

    // A version read once: what was checked, and the very bytes that were.
    struct Reading {
        HistoryVersion version;
        std::string bytes;
    };
    Reading ReadOnce(const std::string& name) const;

    // The name the version with that id has now; empty when there is none.
    std::string NameOf(int id) const;

    // An id as the user names it, "v123"; empty for none.
    static std::string ShownId(int id);

    // Whether `time` is the time a version's name gives, as written there
    // ("2026-12-29T14-05-09Z", or without its Z; "2026-12-25T17-08-03-2" in the earlier form).
    static bool IsNamedByTime(std::string_view name, std::string_view time);

    // Whether a name is one this folder gives its versions, or its temporary files.
    static bool OwnsName(std::string_view name);
    static bool IsVersionName(std::string_view name);

private:
    struct Entry {
        std::string name;
        int id = 0;
        bool counted = false; // false: a name of the earlier form
    };
    struct Scan {
        std::vector<Entry> versions; // the version files, oldest first, each with its id
        int highestCounter = 0;      // of any name of the folder's form, whatever the file is
    };
    Scan Scanned() const;
    HistoryVersion Glance(const Entry& entry) const;
    void NumberEarlierNames(const Scan& scan) const;

    std::string m_path;
};
