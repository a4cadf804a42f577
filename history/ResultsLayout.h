#pragma once

#include "history/ResultsTable.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Which fields of a row hold the date and the six numbers, counted from 0. A date may
// span fields (a date written with blanks in a blank-separated file, or with a comma in
// a comma-separated one); the numbers are six fields, or one field holding all six.
struct ResultsColumns {
    int date = 0;
    int dateFields = 1;
    std::array<int, 6> numbers{};
    int numbersField = -1; // the field holding all six numbers, or -1

    int LastColumn() const;
    bool operator==(const ResultsColumns&) const = default;
};

// The columns of a results file and whether its first record is a header, or why the
// columns cannot be told (a problem naming the readings that fit).
struct ResultsLayoutFinding {
    std::optional<ResultsColumns> columns; // empty: nothing fits, read rows as a date and six numbers
    bool header = false;
    int line = 0;
    std::string problem; // the columns fit in more than one way
};

// Finds the columns from what the rows hold, not from header words: the date column is
// the first whose values all read as dates; the numbers are six columns of whole numbers
// after it (the first six, so a bonus column after them is left out), else six anywhere,
// else one field holding six numbers. Header words settle a choice (numbers named "n1",
// "Ball 1", "Zahl 1", "1" and the like; bonus words are never main numbers), each word
// matched to the column it stands over, and a header whose words stand over no single
// column leaves a choice it would settle refused, naming both readings. A first
// record that does not read as data under the columns found is a header, whatever its words.
class ResultsLayout {
public:
    // So many records after the first are looked at; they stand for the file.
    static constexpr std::size_t kSampleRecords = 64;

    static ResultsLayoutFinding Find(const ResultsRecord& first, std::span<const ResultsRecord> sample);

    // Whether the record has the date and the numbers where the columns say, in shape.
    static bool Fits(const ResultsRecord& record, const ResultsColumns& columns);

    // Whether the record has the look of a draw, right or wrong: a date in a field or
    // across a few, or three numbers of 1..44. Any other line after the draws (a total, a
    // copyright) is no part of the table.
    static bool LooksLikeDrawRow(const ResultsRecord& record);

    // The parts of a field that holds several numbers: "3 12 17 25 31 40", "3-12-...", "3,12,...".
    static std::vector<std::string_view> NumberParts(std::string_view field);

    // The record's date, its fields joined when it spans several.
    static std::string DateText(const ResultsRecord& record, const ResultsColumns& columns);

    // "date from column 4, numbers from columns 5–10, columns 1–3 and 11 left out".
    static std::string Description(const ResultsColumns& columns, int fieldCount);

    // "1,3-8": the date's column, then the six numbers' (or the one field holding them),
    // counted from 1.
    static std::optional<ResultsColumns> ParseColumns(std::string_view list);
};
