#pragma once

#include <cstdint>
#include <string>

class DrawHistory;

enum class SaveOutcome : std::uint8_t { Saved, Failed };

struct HistorySaving {
    SaveOutcome outcome = SaveOutcome::Saved;
    std::string problem; // why a save failed, in words for the user
};

// Where the user's history is kept between runs. The application saves the whole
// history after every stored draw; the platform layer decides where it goes.
class HistoryStore {
public:
    virtual ~HistoryStore() = default;
    virtual HistorySaving Save(const DrawHistory& history) = 0;
};
