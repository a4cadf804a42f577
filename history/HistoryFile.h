#pragma once

#include "history/DrawHistory.h"
#include "history/DrawNumbers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ReadOutcome : std::uint8_t { Read, Damaged };

// What reading a history file found: every draw, or the first fault with its line
// (0 when the fault is the file as a whole, such as too few draws).
struct HistoryFileReading {
    ReadOutcome outcome = ReadOutcome::Damaged;
    std::vector<DrawNumbers> draws;
    int line = 0;
    std::string problem;
};

// The user's history on disk, as plain text a person can read and write:
//
//     # comment lines start with '#'; blank lines are skipped
//     0 1995-03-08 6 8 17 19 34 41
//     1 1995-03-11 5 8 16 33 40 44
//
// One draw per line: its index counted from the first draw, its date (year-month-
// day), and its six numbers in ascending order, separated by spaces. The indices run
// 0, 1, 2, ... without gaps and each date must be the schedule's date of its index,
// so a line that slipped out of place is caught.
class HistoryFile {
public:
    // No real history file comes near this; a larger one is refused before reading.
    static constexpr std::int64_t kMaxFileBytes = 1 << 20;

    // The file for `history`. The comment and blank lines of `replaced`, the file it
    // takes the place of, are kept where they stood among the draws, those after its
    // last draw at the end; a file without any starts with a short header instead.
    static std::string Text(const DrawHistory& history, std::string_view replaced = {});
    static HistoryFileReading Read(std::string_view text);
    // The last line of `lines` that is neither blank nor a comment, as the last draw of
    // a history: an index a history may end on, that index's date, six numbers. None
    // when that line is no such draw, or there is none. `lines` holds whole lines.
    struct LastDraw {
        int index = 0;
        DrawNumbers numbers{};
    };
    static std::optional<LastDraw> ReadLastDraw(std::string_view lines);

    // "1995-03-08", the date the file writes for a draw index.
    static std::string DateField(int index);
};
