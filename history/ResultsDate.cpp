#include "history/ResultsDate.h"

#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "history/QuotedField.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <vector>

namespace {

// A date may be written out in words ("Wednesday March 8, 1995"), so a message shows
// more of it than of other fields.
constexpr std::size_t kShownDateLength = 32;

using std::chrono::day;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::weekday;
using std::chrono::year;
using std::chrono::year_month_day;

constexpr year_month_day kFirstDraw{year{1995}, month{3}, day{8}};

struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    std::string_view weekday; // only in the written form
};

enum class Shape : std::uint8_t { Unknown, Iso, Dotted, Slashed, Written };

struct SplitDate {
    Shape shape = Shape::Unknown;
    // The numeric parts in the order written; for the written form year, month, day.
    int first = 0;
    int second = 0;
    int third = 0;
    std::string_view weekday;
};

bool Digits(std::string_view text, std::size_t least, std::size_t most, int& value)
{
    if (text.size() < least || text.size() > most)
        return false;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

// Three numeric parts joined by `mark`, with the widths given.
bool SplitNumeric(std::string_view field, char mark, std::array<std::size_t, 3> widths, SplitDate& date)
{
    const std::size_t one = field.find(mark);
    if (one == std::string_view::npos)
        return false;
    const std::size_t two = field.find(mark, one + 1);
    if (two == std::string_view::npos || field.find(mark, two + 1) != std::string_view::npos)
        return false;
    const auto least = [&widths](std::size_t part) { return widths[part] == 4 ? std::size_t{4} : std::size_t{1}; };
    return Digits(field.substr(0, one), least(0), widths[0], date.first)
        && Digits(field.substr(one + 1, two - one - 1), least(1), widths[1], date.second)
        && Digits(field.substr(two + 1), least(2), widths[2], date.third);
}

std::vector<std::string_view> WordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == ','))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && text[at] != ' ' && text[at] != '\t' && text[at] != ',')
            ++at;
        if (at > start)
            words.push_back(text.substr(start, at - start));
    }
    return words;
}

template <std::size_t N>
int NameIndex(const std::array<std::string_view, N>& names, std::string_view word)
{
    for (std::size_t at = 0; at < names.size(); ++at) {
        if (!names[at].empty() && names[at] == word)
            return static_cast<int>(at);
    }
    return -1;
}

// "Wednesday March 8, 1995": weekday, month name, day, a comma, year.
bool SplitWritten(std::string_view field, SplitDate& date)
{
    const std::vector<std::string_view> words = WordsOf(field);
    const std::size_t comma = field.find(',');
    if (words.size() != 4 || comma == std::string_view::npos || field.find(words[3]) < comma)
        return false;
    if (NameIndex(DayNames, words[0]) < 0)
        return false;
    const int monthIndex = NameIndex(MonthNames, words[1]);
    if (monthIndex < 0 || !Digits(words[2], 1, 2, date.third) || !Digits(words[3], 4, 4, date.first))
        return false;
    date.second = monthIndex;
    date.weekday = words[0];
    return true;
}

SplitDate Split(std::string_view field)
{
    SplitDate date;
    if (SplitNumeric(field, '-', {4, 2, 2}, date))
        date.shape = Shape::Iso;
    else if (SplitNumeric(field, '.', {2, 2, 4}, date))
        date.shape = Shape::Dotted;
    else if (SplitNumeric(field, '/', {2, 2, 4}, date))
        date.shape = Shape::Slashed;
    else if (SplitWritten(field, date))
        date.shape = Shape::Written;
    return date;
}

DateReading Fault(std::string problem)
{
    return {DateOutcome::Fault, 0, std::move(problem)};
}

std::string WeekdayName(const year_month_day& date)
{
    return std::string(DayNames[weekday{sys_days{date}}.c_encoding()]);
}

} // namespace

std::string ResultsDate::Words(int index)
{
    const DrawDate date = DrawDateOf(index);
    return std::string(date.weekday) + ' ' + std::string(MonthNames[static_cast<std::size_t>(date.month)]) + ' '
        + std::to_string(date.day) + ", " + std::to_string(date.year);
}

bool ResultsDate::LooksLikeDate(std::string_view field)
{
    return Split(field).shape != Shape::Unknown;
}

SlashedEvidence ResultsDate::Evidence(std::string_view field)
{
    const SplitDate date = Split(field);
    if (date.shape != Shape::Slashed)
        return SlashedEvidence::NotSlashed;
    const bool dayFirst = date.first > 12;
    const bool monthFirst = date.second > 12;
    if (dayFirst && monthFirst)
        return SlashedEvidence::Neither;
    if (dayFirst)
        return SlashedEvidence::DayFirst;
    if (monthFirst)
        return SlashedEvidence::MonthFirst;
    return SlashedEvidence::Either;
}

DateReading ResultsDate::Read(std::string_view field, DateOrder order)
{
    const SplitDate split = Split(field);
    DateParts parts;
    switch (split.shape) {
    case Shape::Unknown:
        return Fault("the date " + QuotedField(field, kShownDateLength)
                     + " is not a date in a known form (YYYY-MM-DD, DD.MM.YYYY, MM/DD/YYYY, DD/MM/YYYY or "
                       "\"Wednesday March 8, 1995\")");
    case Shape::Iso:
    case Shape::Written:
        parts = {split.first, split.second, split.third, split.weekday};
        break;
    case Shape::Dotted:
        parts = {split.third, split.second, split.first, {}};
        break;
    case Shape::Slashed:
        if (order == DateOrder::Unstated && split.first != split.second)
            return {DateOutcome::OrderUnsettled, 0,
                    "the date " + QuotedField(field, kShownDateLength) + " may be day/month or month/day, and no date of the file settles it"};
        if (order == DateOrder::MonthFirst)
            parts = {split.third, split.first, split.second, {}};
        else
            parts = {split.third, split.second, split.first, {}};
        break;
    }
    const year_month_day date{year{parts.year}, month{static_cast<unsigned>(parts.month)},
                              day{static_cast<unsigned>(parts.day)}};
    if (!date.ok())
        return Fault("the date " + QuotedField(field, kShownDateLength) + " is not a day of the calendar");
    if (!parts.weekday.empty() && parts.weekday != WeekdayName(date))
        return Fault("the date " + QuotedField(field, kShownDateLength) + " names the wrong weekday: that day is a " + WeekdayName(date));
    const auto days = (sys_days{date} - sys_days{kFirstDraw}).count();
    if (days < 0)
        return Fault("the date " + QuotedField(field, kShownDateLength) + " comes before the first draw, " + Words(0));
    if (days % 7 != 0 && days % 7 != 3)
        return Fault("the date " + QuotedField(field, kShownDateLength) + " is a " + WeekdayName(date)
                     + ", not a draw day (draws are on Wednesdays and Saturdays)");
    const auto index = 2 * (days / 7) + (days % 7 == 3 ? 1 : 0);
    if (index >= DrawHistory::kMaxTotalDraws)
        return Fault("the date " + QuotedField(field, kShownDateLength) + " lies beyond the last draw a history can hold, "
                     + Words(DrawHistory::kMaxTotalDraws - 1));
    return {DateOutcome::Draw, static_cast<int>(index), {}};
}
