#pragma once

#include "history/HistoryStore.h"

#include <string>
#include <string_view>
#include <vector>

// The versions of the history file kept in a folder of their own beside it, one
// plain history file per change saved, named by the time of the change and what it
// was: "2026-12-25T17-08-03 before import of results.csv.txt". The newest kKept stay;
// only names of this form are ever removed, so the user's own files there stay too.
class VersionFolder {
public:
    static constexpr const char* kFolderName = "versions";
    static constexpr int kKept = 20;
    static constexpr const char* kSavingPrefix = ".version.saving-";

    explicit VersionFolder(std::string path);

    const std::string& Path() const { return m_path; }

    // Keeps `bytes`, the history file as it was before `change`; the name it was kept
    // under, or a problem for the user when it could not be kept.
    struct Kept {
        std::string name;
        std::string problem;
    };
    Kept Keep(std::string_view bytes, std::string_view change) const;

    // Takes back a version kept for a change that was then not saved.
    void Discard(const std::string& name) const;

    // Removes the oldest versions beyond kKept.
    void Prune() const;

    // Every version, newest first, each read and checked.
    std::vector<HistoryVersion> List() const;

    // The version of that name, read and checked; its problem says why not.
    HistoryVersion Read(const std::string& name) const;

    // The bytes of a version file, or an empty text when it cannot be read.
    std::string Bytes(const std::string& name) const;

    // Whether a name is one this folder gives its versions, or its temporary files.
    static bool OwnsName(std::string_view name);
    static bool IsVersionName(std::string_view name);

private:
    std::vector<std::string> Names() const;

    std::string m_path;
};
