/*
 * Compares two histories place by place and turns the counts into wording; ChangeName puts a date
 * on a lone new or corrected draw and otherwise falls back on Words.
 */
#include "history/HistoryDifference.h"

#include "history/HistoryFile.h"

#include <algorithm>

namespace {

std::string Counted(int count, const char* what)
{
    return std::to_string(count) + (count == 1 ? " draw " : " draws ") + what;
}

} // namespace

// The index decides which draws are compared: 5 draws before and 7 after give 5 comparisons and
// added 2. At least one of added and removed is therefore 0.
HistoryDifference HistoryDifference::Between(std::span<const DrawNumbers> before, std::span<const DrawNumbers> after)
{
    HistoryDifference difference;
    const std::size_t common = std::min(before.size(), after.size());
    for (std::size_t index = 0; index < common; ++index)
        difference.replaced += before[index] == after[index] ? 0 : 1;
    difference.added = static_cast<int>(after.size() - common);
    difference.removed = static_cast<int>(before.size() - common);
    return difference;
}

std::string HistoryDifference::Words() const
{
    std::string words;
    const auto add = [&words](const std::string& part) { words += (words.empty() ? "" : ", ") + part; };
    if (added > 0)
        add(Counted(added, "added"));
    if (removed > 0)
        add(Counted(removed, "removed"));
    // The first part alone carries the word "draws", so 2 replacements read "2 draws replaced" by
    // themselves but "2 replaced" after another part.
    if (replaced > 0)
        add(words.empty() ? Counted(replaced, "replaced") : std::to_string(replaced) + " replaced");
    return words.empty() ? "no draw changed" : words;
}

std::string HistoryDifference::ChangeName(std::span<const DrawNumbers> before, std::span<const DrawNumbers> after)
{
    const HistoryDifference difference = Between(before, after);
    if (difference.added == 1 && difference.removed == 0 && difference.replaced == 0)
        return "new draw of " + HistoryFile::DateField(static_cast<int>(after.size()) - 1);
    if (difference.added == 0 && difference.removed == 0 && difference.replaced == 1) {
        // Exactly one draw differs here, so the search stops at it before leaving the range.
        std::size_t index = 0;
        while (index < after.size() && before[index] == after[index])
            ++index;
        return "correction of " + HistoryFile::DateField(static_cast<int>(index));
    }
    return difference.Words();
}
