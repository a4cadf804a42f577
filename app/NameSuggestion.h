#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The name a user most likely meant when a command, kind, window, period, option or
// column is mistyped, for a "did you mean" hint: the one name the word begins, or else
// the name closest in edits (a letter added, left out, changed, or two neighbours
// swapped), when the edits are few for the word's length.
class NameSuggestion {
public:
    static std::optional<std::string_view> Closest(std::string_view word, std::span<const std::string_view> names);

    // "; did you mean 'import'?", or nothing when no name is close.
    static std::string DidYouMean(std::string_view word, std::span<const std::string_view> names);

    // The hint, or "; one of: a, b, c" when no name is close.
    static std::string DidYouMeanOrOneOf(std::string_view word, std::span<const std::string_view> names);

    // "a, b, c", as help texts and messages list the names.
    static std::string Listed(std::span<const std::string_view> names);

    // Edits that turn one word into the other (optimal string alignment distance).
    static int Edits(std::string_view from, std::string_view to);
};
