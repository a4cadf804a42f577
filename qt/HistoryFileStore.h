#pragma once

#include "history/DrawHistory.h"
#include "history/HistoryStore.h"

#include <QString>

#include <cstdint>
#include <string>

enum class LoadOutcome : std::uint8_t { Loaded, Missing, Damaged };

struct HistoryLoading {
    LoadOutcome outcome = LoadOutcome::Missing;
    DrawHistory history;
    std::string message; // for the user when the file could not be used
};

// The user's history file, draws.txt in the user's data folder. Loading falls back
// to the built-in history; a file that fails validation is renamed out of the way,
// never used and never overwritten. Every save writes the whole file atomically:
// a temporary file beside it, flushed, then renamed over the old one.
class HistoryFileStore final : public HistoryStore {
public:
    static constexpr const char* kFileName = "draws.txt";

    // The folder QStandardPaths gives the application's data (it honours XDG_DATA_HOME).
    static QString UserDataFolder();

    explicit HistoryFileStore(QString folder);

    QString FilePath() const;
    HistoryLoading Load();
    HistorySaving Save(const DrawHistory& history) override;

private:
    void RemoveUnfinishedSaves() const;
    HistoryLoading RejectFile(const QString& problem);
    QString KeptName() const;

    QString m_folder;
    // Set when a rejected file could not be moved away: saving would overwrite it.
    std::string m_saveBlocked;
};
