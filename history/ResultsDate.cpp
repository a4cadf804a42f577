/*
 * Turns the text of one date field into the index of the draw held that day, or into a message
 * saying why it cannot. Split first drops a time of day and tries the known forms in a fixed
 * order, which yields a shape and three numbers but checks no calendar. Read then puts the numbers
 * into year, month and day by that shape, checks them against the calendar and the Wednesday and
 * Saturday draws, and computes the index. Evidence and LooksLikeDate stop after the split, so
 * callers can ask about the form of a field whose date is wrong.
 */
#include "history/ResultsDate.h"

#include "history/DateWords.h"
#include "history/DrawCalendar.h"
#include "history/DrawHistory.h"
#include "history/QuotedField.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <span>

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

// The day of draw index 0, a Wednesday. The remainders 0 and 3 that Read accepts as draw days hold
// because the count of days starts on a Wednesday.
constexpr year_month_day kFirstDraw{year{1995}, month{3}, day{8}};

// The parts once their order is decided, unlike SplitDate, whose meaning depends on its shape. The
// weekday is a view into the field being read, so it lasts no longer than that text.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
    std::string_view weekday; // only in the written form
};

enum class Shape : std::uint8_t { Unknown, Iso, Compact, Dotted, Slashed, Named };

struct SplitDate {
    Shape shape = Shape::Unknown;
    // The numeric parts in the order written; for the ISO, compact and named forms
    // year, month, day.
    int first = 0;
    int second = 0;
    int third = 0;
    std::string_view weekday;
};

// True when the text is `least` to `most` digits and nothing else; `value` is written only then,
// so a caller may try another length with the same variable.
bool Digits(std::string_view text, std::size_t least, std::size_t most, int& value)
{
    if (text.size() < least || text.size() > most)
        return false;
    // from_chars alone would take a minus sign and stop quietly at a letter. With digits only, and
    // four at most from the callers here, it cannot fail or overflow, so its result is not looked
    // at.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return true;
}

// A year of four digits, or of two read within the draws' calendar: 95 is 1995, 24 is 2024.
bool Year(std::string_view text, int& value)
{
    constexpr int kFirstCentury = 1900;
    constexpr int kFirstYearOfCentury = 95;
    if (Digits(text, 4, 4, value))
        return true;
    if (!Digits(text, 2, 2, value))
        return false;
    // 95 to 99 become 1995 to 1999, and 00 to 94 become 2000 to 2094.
    value += value >= kFirstYearOfCentury ? kFirstCentury : kFirstCentury + 100;
    return true;
}

// Three numeric parts joined by `mark`: the year first (four digits) or last (two or four).
bool SplitNumeric(std::string_view field, char mark, bool yearFirst, SplitDate& date)
{
    const std::size_t one = field.find(mark);
    if (one == std::string_view::npos)
        return false;
    const std::size_t two = field.find(mark, one + 1);
    // Exactly two marks are needed: "1995-03" and "1995-03-08-1" are both turned down here.
    if (two == std::string_view::npos || field.find(mark, two + 1) != std::string_view::npos)
        return false;
    const std::string_view first = field.substr(0, one);
    const std::string_view second = field.substr(one + 1, two - one - 1);
    const std::string_view third = field.substr(two + 1);
    if (yearFirst)
        return Digits(first, 4, 4, date.first) && Digits(second, 1, 2, date.second) && Digits(third, 1, 2, date.third);
    return Digits(first, 1, 2, date.first) && Digits(second, 1, 2, date.second) && Year(third, date.third);
}

// The words of a date, split at blanks, commas, dashes, dots and slashes; at most
// `Words::kMost`, and `count` above that when there are more.
struct Words {
    static constexpr std::size_t kMost = 4;
    std::array<std::string_view, kMost> words{};
    std::size_t count = 0;
};

Words WordsOf(std::string_view text)
{
    const auto isMark = [](char c) { return c == ' ' || c == '\t' || c == ',' || c == '-' || c == '.' || c == '/'; };
    Words words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && isMark(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !isMark(text[at]))
            ++at;
        // Filler words are neither stored nor counted, so "11 de marzo de 1995" can come out as
        // three words.
        if (at > start && !DateWords::IsFiller(text.substr(start, at - start))) {
            if (words.count < Words::kMost)
                words.words[words.count] = text.substr(start, at - start);
            // Counting goes on past the words that fit, which lets SplitNamed tell four words from
            // five and refuse the longer text.
            ++words.count;
        }
    }
    return words;
}

bool SameLetters(std::string_view word, std::string_view name)
{
    // Folds only the ASCII letters; other bytes must match exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return word.size() == name.size() && std::equal(word.begin(), word.end(), name.begin(), [&lower](char a, char b) {
               return lower(a) == lower(b);
           });
}

// A date with its month's name in any language DateWords knows: "Wednesday March 8,
// 1995", "8 March 1995", "08-Mar-95", "Mar 8, 1995", "1995-Mar-08", "Mittwoch, 8. März
// 1995", "sábado 11 de marzo de 1995", a weekday before any of them.
bool SplitNamed(std::string_view field, SplitDate& date)
{
    const Words split = WordsOf(field);
    std::span<const std::string_view> words(split.words.data(), std::min(split.count, Words::kMost));
    if (split.count == Words::kMost) {
        // Four words are accepted only with a weekday in front. Taking it off leaves the same
        // three words as a date without one.
        if (DateWords::Weekday(words[0]) < 0)
            return false;
        date.weekday = words[0];
        words = words.subspan(1);
    }
    if (split.count < 3 || split.count > Words::kMost)
        return false;
    int month = DateWords::Month(words[0]);
    std::string_view dayWord;
    std::string_view yearWord;
    if (month > 0) {
        dayWord = words[1];
        yearWord = words[2];
    } else if ((month = DateWords::Month(words[1])) > 0) {
        int year = 0;
        // With the month in the middle, four digits in front mean the year leads, as in
        // "1995-Mar-08"; otherwise the day does, as in "08-Mar-95".
        const bool yearFirst = Digits(words[0], 4, 4, year);
        dayWord = yearFirst ? words[2] : words[0];
        yearWord = yearFirst ? words[0] : words[2];
    } else {
        return false;
    }
    // "8th", "1st", "22nd", "3rd", "1er": the day without its ordinal ending.
    for (std::string_view ending : {"st", "nd", "rd", "th", "er"}) {
        // The length check keeps at least one character for the day, which Digits then has to
        // accept.
        if (dayWord.size() > 2 && SameLetters(dayWord.substr(dayWord.size() - 2), ending))
            dayWord.remove_suffix(2);
    }
    if (!Digits(dayWord, 1, 2, date.third) || !Year(yearWord, date.first))
        return false;
    date.second = month;
    return true;
}

// Judges the shape only, since the time is thrown away: a digit first, a colon somewhere, and no
// character outside those of times and zone offsets. "8:30" is the shortest that passes.
bool IsTimeOfDay(std::string_view word)
{
    return word.size() >= 4 && word[0] >= '0' && word[0] <= '9' && word.find(':') != std::string_view::npos
           && word.find_first_not_of("0123456789:.+-Z") == std::string_view::npos;
}

// The date without a time of day after it: "1995-03-08 20:30:00", "1995-03-08T20:30:00Z",
// "08.03.1995 20:30 Uhr".
std::string_view WithoutTime(std::string_view field)
{
    constexpr std::size_t kIsoLength = 10;
    // The T must stand right after ten characters, the length of "1995-03-08", so a T inside a
    // month or weekday name is not taken for the separator.
    if (field.size() > kIsoLength && field[kIsoLength] == 'T' && IsTimeOfDay(field.substr(kIsoLength + 1)))
        return field.substr(0, kIsoLength);
    for (std::string_view after : {" Uhr", " h", " hrs"}) {
        if (field.size() > after.size() && SameLetters(field.substr(field.size() - after.size()), after))
            field.remove_suffix(after.size());
    }
    // The words after a time are gone by now, so the time is the last word. For "08.03.1995,
    // 20:30" the comma left behind is trimmed too, giving "08.03.1995".
    const std::size_t blank = field.find_last_of(' ');
    if (blank != std::string_view::npos && IsTimeOfDay(field.substr(blank + 1))) {
        field = field.substr(0, blank);
        while (!field.empty() && (field.back() == ' ' || field.back() == ','))
            field.remove_suffix(1);
    }
    return field;
}

// The first form that fits wins. A failed attempt may leave numbers in `date`, which does no harm:
// each form that succeeds writes all three, and nobody reads them while the shape is Unknown.
SplitDate Split(std::string_view field)
{
    SplitDate date;
    field = WithoutTime(field);
    // The year first reads one way only, whatever joins the parts.
    if (SplitNumeric(field, '-', true, date) || SplitNumeric(field, '.', true, date)
        || SplitNumeric(field, '/', true, date))
        date.shape = Shape::Iso;
    else if (field.size() == 8 && (field.starts_with("19") || field.starts_with("20"))
             && Digits(field.substr(0, 4), 4, 4, date.first) && Digits(field.substr(4, 2), 2, 2, date.second)
             && Digits(field.substr(6, 2), 2, 2, date.third))
        date.shape = Shape::Compact;
    else if (SplitNumeric(field, '.', false, date))
        date.shape = Shape::Dotted;
    else if (SplitNumeric(field, '/', false, date))
        date.shape = Shape::Slashed;
    else if (SplitNamed(field, date))
        date.shape = Shape::Named;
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
    // "1995-02-31" passes here and gets its own message from Read, so a mistyped date is still
    // recognised as a date.
    return Split(field).shape != Shape::Unknown;
}

SlashedEvidence ResultsDate::Evidence(std::string_view field)
{
    const SplitDate date = Split(field);
    if (date.shape != Shape::Slashed)
        return SlashedEvidence::NotSlashed;
    // No month is above 12, so 25/03/1995 must be day first and 03/25/1995 month first, while
    // 03/04/1996 stays open.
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

// The checks build on one another: the numbers must form a real day before a weekday or a distance
// from the first draw can be computed from them.
DateReading ResultsDate::Read(std::string_view field, DateOrder order)
{
    const SplitDate split = Split(field);
    DateParts parts;
    switch (split.shape) {
    case Shape::Unknown:
        return Fault("the date " + QuotedField(field, kShownDateLength)
                     + " is not a date in a known form (YYYY-MM-DD, YYYY/MM/DD, YYYYMMDD, DD.MM.YYYY, MM/DD/YYYY, DD/MM/YYYY, "
                       "\"8 March 1995\" or \"Wednesday March 8, 1995\")");
    case Shape::Iso:
    case Shape::Compact:
    case Shape::Named: parts = {split.first, split.second, split.third, split.weekday}; break;
    case Shape::Dotted: parts = {split.third, split.second, split.first, {}}; break;
    case Shape::Slashed:
        // Equal parts such as 04/04/1996 mean the same day either way and need no order; they take
        // the day-first branch below. Any other slashed date is left to the caller to settle, even
        // one with a part above 12.
        if (order == DateOrder::Unstated && split.first != split.second)
            return {DateOutcome::OrderUnsettled, 0,
                    "the date " + QuotedField(field, kShownDateLength)
                        + " may be day/month or month/day, and no date of the file settles it"};
        if (order == DateOrder::MonthFirst)
            parts = {split.third, split.first, split.second, {}};
        else
            parts = {split.third, split.second, split.first, {}};
        break;
    }
    const year_month_day date{year{parts.year}, month{static_cast<unsigned>(parts.month)},
                              day{static_cast<unsigned>(parts.day)}};
    // Digits limits lengths, not values, so month 0, month 13 or 30 February get this far. A
    // slashed date read in the wrong order often ends here too.
    if (!date.ok())
        return Fault("the date " + QuotedField(field, kShownDateLength) + " is not a day of the calendar");
    // Both sides count from Sunday as 0. A weekday that contradicts the date is refused, because
    // either of the two could be the mistake.
    if (!parts.weekday.empty()
        && DateWords::Weekday(parts.weekday) != static_cast<int>(weekday{sys_days{date}}.c_encoding()))
        return Fault("the date " + QuotedField(field, kShownDateLength) + " names the wrong weekday: that day is a "
                     + WeekdayName(date));
    const auto days = (sys_days{date} - sys_days{kFirstDraw}).count();
    // This must come before the remainder test: seven days too early gives -7 % 7 == 0, which
    // would pass as a draw day with index -2.
    if (days < 0)
        return Fault("the date " + QuotedField(field, kShownDateLength) + " comes before the first draw, " + Words(0));
    if (days % 7 != 0 && days % 7 != 3)
        return Fault("the date " + QuotedField(field, kShownDateLength) + " is a " + WeekdayName(date)
                     + ", not a draw day (draws are on Wednesdays and Saturdays)");
    // Two draws a week, the Saturday one three days after the Wednesday one. 1995-03-18 is 10 days
    // on: 2 * (10 / 7) + 1 = 3, the fourth draw.
    const auto index = 2 * (days / 7) + (days % 7 == 3 ? 1 : 0);
    // The import uses the index to address a table of kMaxTotalDraws entries, so this bound also
    // protects that access.
    if (index >= DrawHistory::kMaxTotalDraws)
        return Fault("the date " + QuotedField(field, kShownDateLength)
                     + " lies beyond the last draw a history can hold, " + Words(DrawHistory::kMaxTotalDraws - 1));
    return {DateOutcome::Draw, static_cast<int>(index), {}};
}
