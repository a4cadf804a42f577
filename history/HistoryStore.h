#pragma once

#include "history/DrawHistory.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Moved: the file no longer holds the draws the change was planned on; nothing saved.
enum class SaveOutcome : std::uint8_t { Saved, Failed, Moved };

struct HistorySaving {
    SaveOutcome outcome = SaveOutcome::Saved;
    std::string problem; // why a save failed, in words for the user
};

// The history as it was before one change, kept so the change can be undone. A
// listing reads only the end of each version, its newest draw; one read whole holds
// its draws and its very bytes as well.
struct HistoryVersion {
    std::string name;                   // its name among the versions, which also says when and what
    std::string time;                   // "2026-12-25 17:08:03", when the change was saved
    std::string change;                 // "import of results.csv", what the change was
    std::optional<DrawHistory> history; // once read whole; none when it cannot be used
    std::string problem;                // why it cannot be used
    int id = 0;                         // its own number for its life, which only grows; 0 for none
    int draws = 0;                      // how many draws it holds, by its newest draw
    DrawNumbers newest{};               // its newest draw's numbers
    std::string bytes;                  // once read whole: the bytes its draws were read from
};

// Where the user's history is kept between runs. The application saves the whole
// history after every stored draw; the platform layer decides where it goes. Before
// every save that changes the history, the history as it was is kept as a version.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;

    // `change` says what the change is, for its version ("import of results.csv");
    // without it the store names it by its draws (HistoryDifference::ChangeName).
    // `onto` is what the store must still hold for the change to be saved (the draws it
    // was planned on); empty when the caller has no such draws to check against.
    virtual HistorySaving Save(const DrawHistory& history, std::string_view change = {},
                               std::span<const DrawNumbers> onto = {}) = 0;

    // The kept versions, newest first, as a listing reads them.
    virtual std::vector<HistoryVersion> Versions() const = 0;

    // A listed version read whole: its draws and bytes, or its problem, which says so
    // when it no longer holds the draws it was listed with. A store whose listing reads
    // every version whole gives it back as it is.
    virtual HistoryVersion ReadWhole(const HistoryVersion& listed) const { return listed; }

    // Puts a version back, byte for byte, as a change of its own that keeps a version
    // of what it replaces, so it can be undone in turn.
    virtual HistorySaving Restore(const HistoryVersion& version, std::string_view change,
                                  std::span<const DrawNumbers> onto = {}) = 0;
};
