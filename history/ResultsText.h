#pragma once

#include <string>
#include <string_view>

// A results file's bytes as UTF-8 text, or why they are no text the import can read.
struct ResultsTextReading {
    bool converted = false;
    std::string owned;        // the converted text
    std::string_view unowned; // else a view of the bytes given
    std::string problem;      // a file of another kind, in words for the user; else empty

    std::string_view Text() const { return converted ? std::string_view(owned) : unowned; }
};

// Turns the bytes of a results file into UTF-8 the way spreadsheets and websites save
// it: UTF-8 with or without a byte order mark; UTF-16, little or big endian, with a byte
// order mark or told by its NUL bytes (a spreadsheet's "Unicode text"); anything else that
// is not valid UTF-8 as Windows-1252. Workbooks and a few other common binary files are
// named, so the user knows to save the file as CSV.
class ResultsText {
public:
    // The reading holds a view of `bytes`, which must outlive it.
    static ResultsTextReading Decode(std::string_view bytes);
};
