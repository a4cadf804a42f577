#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Where a field stands in its line, in bytes from the line's start. `apart` tells that
// a tab or two blanks or more stand before it: in a table aligned with blanks, that
// ends a heading, while one blank joins the words of a heading ("Draw Date").
struct FieldSpan {
    int start = 0;
    int end = 0;
    bool apart = false;
};

// One record of a results file: its fields, trimmed, and the line it starts on. A
// record of a blank-separated table that stands on one line also keeps where each of
// its fields stands, so that header words can be matched to columns by position.
struct ResultsRecord {
    int line = 0;
    std::vector<std::string> fields;
    std::vector<FieldSpan> spans; // one per field, or none
};

// Why a results file cannot be split into records, with its line (0 for the file
// as a whole); an empty text when nothing is wrong.
struct ResultsTableProblem {
    int line = 0;
    std::string text;
};

// Splits a results file into records with libcsv, one record at a time, so that
// reading a file costs memory for one record, never for all of them. The separator is
// the one a first line "sep=X" states, else a comma, a semicolon, a tab, a bar (a table
// drawn with bars, whose outer bars are no fields) or runs of blanks, whichever splits
// the first record into the most fields; fields may be quoted. The table starts at its
// first draw row or at the header line above it; lines of text before it are left out
// and counted. Lines end with LF, CR LF or a lone CR, in any mix. Blank lines, rule
// lines ("----", "|---|") and lines starting with '#' are skipped, a UTF-8 byte order
// mark is dropped, and a file holding control bytes is refused as not text, as is a
// quoted field that is never closed.
class ResultsTable {
public:
    // More fields than any results row needs, prizes and all; a row beyond it is refused.
    static constexpr std::size_t kMaxFields = 1000;
    // Likewise for the characters of one row; a longer one is refused before it is
    // split, so no line, however long, is held more than once.
    static constexpr std::size_t kMaxRowBytes = 64 * 1024;

    explicit ResultsTable(std::string_view text);
    ~ResultsTable();
    ResultsTable(const ResultsTable&) = delete;
    ResultsTable& operator=(const ResultsTable&) = delete;

    // The next record into `record`: false at the end of the file or at a fault,
    // which Problem() then names.
    bool Next(ResultsRecord& record);

    // Back to the first record, as if the table were read anew.
    void Rewind();

    const ResultsTableProblem& Problem() const { return m_problem; }

    // The lines of text before the table (a title, a note; comments aside) that were left out.
    int LinesLeftOutBefore() const { return m_linesLeftOut; }

private:
    struct Parser;

    void Start(char separator);
    void FindTableStart();

    std::string_view m_text;
    char m_separator = ',';          // the separator the table splits at, ' ' for runs of blanks
    std::size_t m_firstRecordAt = 0; // after the blank and comment lines the file starts with
    int m_linesBefore = 0;
    int m_linesLeftOut = 0;
    std::unique_ptr<Parser> m_parser;
    ResultsTableProblem m_problem;
};
