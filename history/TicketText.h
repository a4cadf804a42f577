#pragma once

#include "history/DrawNumbers.h"

#include <string>
#include <string_view>

// A ticket as a user types it: six whole numbers 1..44, all different, apart by blanks
// or commas, in any order. Read gives them ascending, or the fault in one sentence.
struct TicketReading {
    DrawNumbers numbers{};
    std::string problem; // empty when the ticket is good
};

class TicketText {
public:
    static TicketReading Read(std::string_view text);

    // "3 12 17 25 31 40"
    static std::string Written(const DrawNumbers& numbers);
};
