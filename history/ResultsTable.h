#pragma once

#include <string>
#include <string_view>
#include <vector>

// One record of a results file: its fields, trimmed, and the line it starts on.
struct ResultsRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// The records of a results file, or the first fault with its line (0 for the file
// as a whole).
struct ResultsTableReading {
    std::vector<ResultsRecord> records;
    int line = 0;
    std::string problem;
};

// Splits a results file into records with libcsv. The separator is a comma, a
// semicolon, a tab or runs of blanks, whichever splits the first record into the
// most fields; fields may be quoted. Blank lines are skipped, a UTF-8 byte order
// mark is dropped, and a file holding control bytes is refused as not text.
class ResultsTable {
public:
    static ResultsTableReading Read(std::string_view text);
};
