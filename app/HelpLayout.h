#pragma once

#include <string>
#include <string_view>

// The help text laid out for the width it is read in: every paragraph, option, argument,
// command and exit status wrapped at blanks to fit, an entry's description hanging in
// its column. Qt's parser wraps at a fixed width of its own; this rewraps what it wrote.
class HelpLayout {
public:
    // The width when the output is no terminal (a pipe, a file), and the least one taken.
    static constexpr int kDefaultWidth = 80;
    static constexpr int kNarrowestWidth = 40;

    // The terminal's width in columns when standard output is one, else kDefaultWidth.
    static int OutputWidth();
    // `text` with every line at most `width - 1` characters long (a word longer than its
    // room stands alone on its line), so no terminal wraps it again.
    static std::string Wrapped(std::string_view text, int width);
};
