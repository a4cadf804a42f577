#pragma once

#include <string>
#include <string_view>

// The program's standard output and error, written unbuffered so a failed write
// (a full disk, a closed pipe) is seen at once and reported.
class StandardStreams {
public:
    // Opens /dev/null on standard input, output or error when one is closed, so no
    // file the program opens later takes its place; a closed output is remembered.
    static void Guard();

    // Writes all of the text to standard output, or returns why it could not.
    static std::string WriteOutput(std::string_view text);

    // Writes the text to standard error; nothing more can be done if that fails.
    static void WriteError(std::string_view text);
};
