#pragma once

#include "history/DrawHistory.h"
#include "history/DrawNumbers.h"

#include <array>
#include <cstdint>

// The process-wide values every window reads and the handlers change, and the draw
// history. The application owns one; every test builds a fresh one.
struct SharedState {
    explicit SharedState(DrawHistory drawHistory)
        : history(std::move(drawHistory))
    {
    }

    int TestedNumber = 1;   // 1..44
    int TimePeriod = 1;     // 1..6
    int SelectedDraw = 0;   // DrawIndex chosen in a date selector
    int EntrySlot = 208;    // RecentDraws row chosen in the entry selector, 1..209
    DrawNumbers EntrySet{}; // the entry being edited: zeros first, then ascending
    std::array<std::uint8_t, 6> RandomSet{};

    DrawHistory history;

    bool operator==(const SharedState&) const = default;
};
