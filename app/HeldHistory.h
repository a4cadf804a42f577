#pragma once

#include "history/DrawHistory.h"

#include <optional>
#include <string>

class HistoryFileStore;

// The user's history as the analyzer would start on it, read without touching the
// data folder: the history file, or the built-in history when there is none. A
// file the analyzer would not use is a problem for the command to report.
struct HeldHistory {
    std::optional<DrawHistory> history;
    std::string problem;

    static HeldHistory Read(const std::string& historyPath);
    // The store's file, read as above for a change: the store keeps what it read, so
    // its save checks the file without parsing it again.
    static HeldHistory Read(HistoryFileStore& store);

private:
    static HeldHistory Read(const std::string& historyPath, HistoryFileStore* store);
};
