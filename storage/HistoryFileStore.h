#pragma once

#include "history/DrawHistory.h"
#include "history/HistoryStore.h"
#include "storage/SingleCopyLock.h"
#include "storage/TextFile.h"
#include "storage/VersionFolder.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class LoadOutcome : std::uint8_t { Loaded, Missing, Damaged, Unreadable };

struct HistoryLoading {
    LoadOutcome outcome = LoadOutcome::Missing;
    DrawHistory history;
    std::string message; // for the user when the file could not be used
};

// The user's history file, draws.txt in the user's data folder. Loading falls back
// to the built-in history; a file that fails validation, or is no regular file, is
// renamed out of the way, never used and never overwritten, and one that cannot be
// read stays where it is and is never overwritten either. Every save writes the
// whole file atomically: a temporary file of the store's own beside it, written,
// flushed to the disk, then renamed over the old one.
//
// A program that saves takes the lock first (TakeLock), so no two copies ever save
// into one folder: a copy that cannot have the lock saves nothing.
class HistoryFileStore final : public HistoryStore {
public:
    static constexpr const char* kFileName = "draws.txt";
    // The store's temporary files are this prefix and six characters from mkstemp.
    static constexpr const char* kSavingPrefix = ".draws.txt.saving-";
    // A file that was set aside is kept under this prefix and the time it was found.
    static constexpr const char* kKeptPrefix = "draws.damaged-";

    // The program's folder in the user's data home. It is fixed, not taken from the
    // name the program gives itself, so the user's history never moves.
    static constexpr const char* kDataFolderName = "velmora-lotto-analyzer";

    // The user's data folder, kDataFolderName under XDG_DATA_HOME when that is an
    // absolute path, under ~/.local/share otherwise, as the desktop's other programs
    // find it. Empty when there is no home folder to keep it in (HOME unset or the root
    // folder, and no account's home). Paths are bytes, as the system gives them.
    static std::string UserDataFolder();
    // The history file in that folder, for a run that only reads it: empty without a
    // data folder. Its folder's names become the store's own for the run, so no output
    // of the run is written over the history, though no store is made and no lock taken.
    static std::string UserHistoryPath();

    // The names the store keeps in its folder, which no output may be written over.
    static bool OwnsName(std::string_view name);

    explicit HistoryFileStore(std::string folder);

    const std::string& Folder() const { return m_folder; }
    // Empty when there is no data folder.
    std::string FilePath() const;
    Locking TakeLock();
    // For the user, when the lock could not be had and saves are refused; else empty.
    const std::string& LockNotice() const { return m_lockNotice; }
    // Who holds the lock when another copy does, in words; empty when unknown.
    std::string LockHolder() const;
    HistoryLoading Load();
    HistorySaving Save(const DrawHistory& history, std::string_view change = {},
                       std::span<const DrawNumbers> onto = {}) override;
    std::vector<HistoryVersion> Versions() const override;
    // The bytes the history file was just read as, and the draws they hold: a save onto
    // the file checks what it holds without parsing it again while its bytes are these.
    void Remember(std::string bytes, std::span<const DrawNumbers> draws);
    HistoryVersion ReadWhole(const HistoryVersion& listed) const override;
    HistorySaving Restore(const HistoryVersion& version, std::string_view change,
                          std::span<const DrawNumbers> onto = {}) override;

private:
    VersionFolder VersionsFolder() const;
    HistorySaving SaveRefusal() const;
    // What a save leaves alone: a file holding the same draws, or only the same bytes.
    enum class Unchanged : std::uint8_t { SameDraws, SameBytes };
    HistorySaving Replace(const FileReading& replaced, const std::string& text, std::span<const DrawNumbers> draws,
                          std::string_view change, std::span<const DrawNumbers> onto, Unchanged unchanged);
    void RemoveUnfinishedSaves() const;
    // Every name the store keeps in folder becomes its own for the run: no output is
    // written over one.
    static void ProtectFolder(const std::string& folder);
    HistoryLoading RejectFile(const std::string& problem);
    HistoryLoading LeaveUnreadFile(const std::string& problem);
    HistoryLoading LeaveDanglingLink(const std::string& target);
    // A file neither used nor moved away: saves are refused in this run for `saveRefusal`.
    HistoryLoading LeaveInPlace(const std::string& saveRefusal, const std::string& message);
    std::string KeptName() const;

    std::string m_folder;
    SingleCopyLock m_lock;
    // Earlier than any temporary file of a save this store makes.
    std::timespec m_created{};
    // Why saves are refused: a file left in place would be overwritten, or another
    // copy may be saving into the folder. Empty while saves go ahead.
    std::string m_saveBlocked;
    std::string m_lockNotice;
    struct KnownFile {
        std::string bytes;
        std::vector<DrawNumbers> draws;
    };
    // What the store last read from or wrote to its file.
    std::optional<KnownFile> m_known;
    bool m_mayRemoveLeftovers = true;
    bool m_locked = false;
};
