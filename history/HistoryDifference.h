#pragma once

#include "history/DrawNumbers.h"

#include <span>
#include <string>

// How one history differs from another it replaces: draws added at the end, draws
// taken off the end, and draws both hold with other numbers.
struct HistoryDifference {
    int added = 0;
    int removed = 0;
    int replaced = 0;

    static HistoryDifference Between(std::span<const DrawNumbers> before, std::span<const DrawNumbers> after);

    // A change named by its draws: "new draw of 1997-04-05", "correction of 1997-04-02",
    // or the Words of the difference.
    static std::string ChangeName(std::span<const DrawNumbers> before, std::span<const DrawNumbers> after);

    bool IsEmpty() const { return added == 0 && removed == 0 && replaced == 0; }

    // "23 draws added, 2 replaced", "1 draw removed", "no draw changed".
    std::string Words() const;
};
