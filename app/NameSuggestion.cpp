/*
 * Matches a mistyped word against a list of names and words the answer as the tail of an error
 * message. A unique prefix is tried first and edit distance is the fallback; the message builders
 * rest on that search, and the widest of them lists all the names when it finds nothing. Names
 * come back as views into the caller's text, which has to outlive them.
 */
#include "app/NameSuggestion.h"

#include <algorithm>
#include <vector>

namespace {

// One edit in three letters still reads as the same word; more is a different one.
int MostEdits(std::string_view word)
{
    // The floor of one keeps short words correctable: 2 letters allow 1 edit, 6 allow 2, 11 allow
    // 3.
    return std::max(1, static_cast<int>(word.size()) / 3);
}

} // namespace

int NameSuggestion::Edits(std::string_view from, std::string_view to)
{
    const std::size_t rows = from.size() + 1;
    const std::size_t columns = to.size() + 1;
    // Each cell holds the edits between the first `row` letters of one word and the first `column`
    // of the other, so the last cell is the answer.
    std::vector<int> cost(rows * columns);
    const auto at = [columns](std::size_t row, std::size_t column) { return row * columns + column; };
    for (std::size_t row = 0; row < rows; ++row)
        cost[at(row, 0)] = static_cast<int>(row);
    for (std::size_t column = 0; column < columns; ++column)
        cost[at(0, column)] = static_cast<int>(column);
    for (std::size_t row = 1; row < rows; ++row) {
        for (std::size_t column = 1; column < columns; ++column) {
            const int change = from[row - 1] == to[column - 1] ? 0 : 1;
            int best = std::min(
                {cost[at(row - 1, column)] + 1, cost[at(row, column - 1)] + 1, cost[at(row - 1, column - 1)] + change});
            // A swap of neighbours costs one: "ab" to "ba" takes cell (0, 0) plus 1, where two
            // changes would cost 2.
            if (row > 1 && column > 1 && from[row - 1] == to[column - 2] && from[row - 2] == to[column - 1])
                best = std::min(best, cost[at(row - 2, column - 2)] + 1);
            cost[at(row, column)] = best;
        }
    }
    return cost[at(rows - 1, columns - 1)];
}

std::optional<std::string_view> NameSuggestion::Closest(std::string_view word, std::span<const std::string_view> names)
{
    // Every name starts with an empty word, so a list of one name would otherwise match it.
    if (word.empty())
        return std::nullopt;
    // A word cut short ("frequency-c") names the one name it begins.
    const auto begun = [word](std::string_view name) { return name.starts_with(word); };
    if (std::count_if(names.begin(), names.end(), begun) == 1)
        return *std::find_if(names.begin(), names.end(), begun);
    std::optional<std::string_view> closest;
    // Starting one past the limit lets the strict comparison accept a name exactly at it; on a tie
    // the earlier name stays.
    int fewest = MostEdits(word) + 1;
    for (const std::string_view name : names) {
        const int edits = Edits(word, name);
        if (edits < fewest) {
            fewest = edits;
            closest = name;
        }
    }
    return closest;
}

std::string NameSuggestion::DidYouMean(std::string_view word, std::span<const std::string_view> names)
{
    const std::optional<std::string_view> closest = Closest(word, names);
    return closest ? "; did you mean '" + std::string(*closest) + "'?" : std::string();
}

std::string NameSuggestion::DidYouMeanOrOneOf(std::string_view word, std::span<const std::string_view> names)
{
    std::string hint = DidYouMean(word, names);
    if (!hint.empty())
        return hint;
    return "; one of: " + Listed(names);
}

std::string NameSuggestion::Listed(std::span<const std::string_view> names)
{
    std::string listed;
    for (const std::string_view name : names)
        listed += (listed.empty() ? "" : ", ") + std::string(name);
    return listed;
}
