/*
 * Reads a typed ticket into six ascending numbers and writes such numbers back as text. Read
 * splits the text with Words, checks the count, then each word in turn, and stops at the first
 * fault. The numbers are stored in the reading only after all have passed, so a reading with a
 * problem keeps its zeros.
 */
#include "history/TicketText.h"

#include "history/QuotedField.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

constexpr std::size_t kShownLength = 12;

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    // Commas and blanks are alike and runs of them count as one gap, so "3, 12" gives two words
    // and no empty one.
    const auto isGap = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; };
    while (at < text.size()) {
        while (at < text.size() && isGap(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !isGap(text[at]))
            ++at;
        if (at > start)
            words.push_back(text.substr(start, at - start));
    }
    return words;
}

} // namespace

TicketReading TicketText::Read(std::string_view text)
{
    TicketReading reading;
    const std::vector<std::string_view> words = Words(text);
    if (words.size() != reading.numbers.size()) {
        reading.problem = "a ticket holds six numbers, not " + std::to_string(words.size());
        return reading;
    }
    std::vector<int> numbers;
    for (const std::string_view word : words) {
        int number = 0;
        const auto result = std::from_chars(word.data(), word.data() + word.size(), number);
        // from_chars stops at the first character it cannot use, so the end pointer must be
        // checked too: "12a" parses as 12 but leaves the "a". Overflow shows in `ec`.
        if (result.ec != std::errc() || result.ptr != word.data() + word.size() || number < kLowestNumber
            || number > kHighestNumber) {
            reading.problem = QuotedField(word, kShownLength) + " is not a number 1..44";
            return reading;
        }
        if (std::find(numbers.begin(), numbers.end(), number) != numbers.end()) {
            reading.problem = "the number " + std::to_string(number) + " is on the ticket twice";
            return reading;
        }
        numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    std::transform(numbers.begin(), numbers.end(), reading.numbers.begin(),
                   [](int number) { return static_cast<std::uint8_t>(number); });
    return reading;
}

std::string TicketText::Written(const DrawNumbers& numbers)
{
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : " ") + std::to_string(number);
    return text;
}
