#pragma once

#include "history/DrawNumbers.h"
#include "history/ResultsDate.h"
#include "history/ResultsLayout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the file leaves open that the user may settle: the order of day and month in
// slashed dates, or which columns hold the numbers.
enum class Unsettled : std::uint8_t { Nothing, DateOrder, Columns };

// A row read from the file: its line, the draw it names, its numbers ascending.
struct ResultsRow {
    int line = 0;
    int index = 0;
    DrawNumbers numbers{};
};

// A draw the history holds with other numbers than the results file: Refuse stops the
// import until the user says which numbers to take; KeepHeld adds only the new draws;
// Replace takes the file's numbers.
enum class ConflictRule : std::uint8_t { Refuse, KeepHeld, Replace };

struct ImportOptions {
    DateOrder dateOrder = DateOrder::Unstated;
    std::optional<ResultsColumns> columns; // else found from what the rows hold
    ConflictRule conflicts = ConflictRule::Refuse;
};

struct ImportConflict {
    int line = 0;
    int index = 0;
    DrawNumbers held{};
    DrawNumbers file{};
};

// Ready: `merged` is the history to save (it may equal the held one). Conflicting:
// draws differ and the rule refuses them, so nothing is to be saved. Refused: the
// file has a fault, named with its line (0 for the file as a whole).
enum class ImportOutcome : std::uint8_t { Ready, Conflicting, Refused };

struct ImportPlan {
    ImportOutcome outcome = ImportOutcome::Refused;
    int line = 0;
    std::string problem;
    Unsettled unsettled = Unsettled::Nothing; // what the user could settle to get past the refusal
    int rows = 0;
    int held = 0;
    int added = 0;
    int replaced = 0; // conflicting draws that take the file's numbers
    int newest = -1;  // the index of the newest draw added
    std::vector<ImportConflict> conflicts;
    std::vector<DrawNumbers> merged;
    std::optional<ResultsColumns> columns; // the columns read, once they are known
    int fieldCount = 0;                    // the fields of the file's rows
    bool header = false;                   // the file's table has a header line
    int linesBefore = 0;                   // lines of text before the table, left out
    int linesAfter = 0;                    // lines after the last draw (totals, a copyright), left out
    static constexpr std::size_t kPreviewRows = 5;
    std::vector<ResultsRow> preview; // the first rows as read, in the file's order

    bool ChangesHistory() const { return outcome == ImportOutcome::Ready && (added > 0 || replaced > 0); }
};

// Reads a results file (a date and six numbers per row, in any order) and merges
// it with the draws held: the same draw is skipped, a new one added, one held with
// other numbers is a conflict. The merged history must run from the first draw
// without a gap; the dates keep it within what a history can hold.
class ResultsImport {
public:
    // No results file of a whole history, prize fields and all, comes near this.
    static constexpr std::int64_t kMaxFileBytes = 16 << 20;

    static ImportPlan Plan(std::string_view text, std::span<const DrawNumbers> held, const ImportOptions& options);

    // The conflicts a summary lists before it says how many more there are.
    static constexpr std::size_t kListedConflicts = 20;

    // "1,234 rows: 1,100 already held, 130 new up to Saturday ..., 4 conflicting:"
    // then a line per conflict, at most `listed` of them.
    static std::string Summary(const ImportPlan& plan, std::size_t listed = kListedConflicts);

    // "date from column 4, numbers from columns 5–10, columns 1–3 and 11 left out", and
    // "; 3 lines before the header and 2 after the draws left out" when there were; ""
    // when no columns were found.
    static std::string ColumnsTaken(const ImportPlan& plan);

    // "1,234"
    static std::string Count(int count);
};
