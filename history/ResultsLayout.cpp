/*
 * Works out which columns of a results table hold the draw date and the six drawn numbers, judging
 * by the values in the rows and using header words only to choose between readings. The search
 * settles the date first, because a first record is known to be a header only when it has no date
 * where the other records do; number columns are then picked from what is left. The resulting
 * column set can be tested against a single record, turned into a sentence, or built from a typed
 * list instead. Columns are counted from 0 in the code and from 1 in text that is read or written.
 * No state is kept between calls.
 */
#include "history/ResultsLayout.h"

#include "history/DrawNumbers.h"
#include "history/ResultsDate.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

constexpr int kMostDateFields = 4; // "Saturday", "April", "5,", "1997"
constexpr std::size_t kPlaces = 6;

// Columns are ints so that -1 can mark an unset one. Callers must rule out negative values first,
// since -1 would wrap to a huge index here.
std::size_t Column(int column)
{
    return static_cast<std::size_t>(column);
}

// An empty field fails, so a row too short to reach a column disqualifies that column. The limit
// of two digits also keeps the later std::stoi from overflowing. The value's range is not checked:
// "00" passes.
bool IsSmallWholeNumber(std::string_view field)
{
    return !field.empty() && field.size() <= 2
           && std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The field "3-14-15-22-38-41" splits into six parts and passes. A column of single numbers never
// does, so a column cannot be both kinds at once.
bool HoldsSixNumbers(std::string_view field)
{
    const std::vector<std::string_view> parts = ResultsLayout::NumberParts(field);
    return parts.size() == kPlaces && std::all_of(parts.begin(), parts.end(), IsSmallWholeNumber);
}

// A header name reduced to its lower-case letters and digits: "Number 1" -> "number1".
std::string Normalized(std::string_view name)
{
    std::string text;
    for (char c : name) {
        if (c >= 'A' && c <= 'Z')
            text += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            text += c;
    }
    return text;
}

// Matches anywhere inside the text, so the words must be given in lower case without blanks or
// marks, the form Normalized leaves.
bool HoldsAny(const std::string& text, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&text](std::string_view word) { return text.find(word) != std::string::npos; });
}

// Words for a bonus or extra number, in the languages lotteries publish in: never a main number.
bool IsBonusName(std::string_view name)
{
    return HoldsAny(Normalized(name), {"bonus", "extra", "zusatz", "super", "joker", "complementaire", "reintegro",
                                       "additional", "supplementary", "star", "power", "mega", "chance", "special"});
}

// Place 1..6 when the name is that of a main number in any language ("n3", "Ball 3",
// "Zahl 3", "boule 3", "numero 3", "3"), else 0.
int NumberPlaceOf(std::string_view name)
{
    // "Ball 3" becomes "ball3", which splits into the prefix "ball" and place 3. "Ball 7" fails on
    // its last digit, and "Super 3" is turned away as a bonus name although it ends in a valid
    // place.
    const std::string text = Normalized(name);
    if (text.empty() || text.back() < '1' || text.back() > '6' || IsBonusName(name))
        return 0;
    // A digit before the last one means a larger number: "n13" leaves the prefix "n1" and must not
    // count as place 3.
    const std::string prefix = text.substr(0, text.size() - 1);
    if (!prefix.empty() && prefix.back() >= '0' && prefix.back() <= '9')
        return 0;
    static const std::initializer_list<std::string_view> kNumberWords = {
        "n",     "no",     "nr",     "num",   "number", "ball",    "main",  "winning", "drawn", "zahl",
        "boule", "numero", "nummer", "numer", "bola",   "pallina", "getal", "tal",     "liczba"};
    // A bare digit or a single letter before it is enough, so "3" and "b3" both give place 3.
    // Longer prefixes need a known word.
    const bool named = prefix.empty() || prefix.size() == 1 || HoldsAny(prefix, kNumberWords);
    return named ? text.back() - '0' : 0;
}

// Only a preference between columns that already read as dates, so a loose match such as "day"
// inside a weekday's name cannot make a column a date.
bool IsDateName(std::string_view name)
{
    return HoldsAny(Normalized(name), {"date", "datum", "fecha", "data", "day"});
}

// True for names that would decide which columns are taken. A misplaced one matters, while a
// misplaced "Date" or "Jackpot" does not.
bool SettlesColumns(std::string_view name)
{
    return IsBonusName(name) || NumberPlaceOf(name) > 0;
}

// The header's name over each column. A header with a field for every column names
// them in turn; one with fewer, in a table aligned with blanks, names each column by
// the heading that stands over it in every row (a heading's words are one blank apart,
// headings more). Words that would settle the columns but stand over no single column,
// or a header that can be placed neither way, leave the columns in doubt.
struct HeaderNames {
    std::vector<std::string> names;
    bool doubtful = false;
};

// One or more header words read as a single name, with the stretch of the line they cover. The end
// is exclusive.
struct Heading {
    std::string text;
    int start = 0;
    int end = 0;
};

// Called before it is known whether the first record is a header, so the names mean nothing until
// the caller has decided that.
HeaderNames NamesOf(const ResultsRecord& header, std::span<const ResultsRecord> rows, std::size_t fieldCount)
{
    HeaderNames found;
    found.names.resize(fieldCount);
    if (header.fields.size() == fieldCount) {
        std::copy(header.fields.begin(), header.fields.end(), found.names.begin());
        return found;
    }
    std::vector<Heading> headings;
    for (std::size_t at = 0; at < header.spans.size(); ++at) {
        const FieldSpan& span = header.spans[at];
        // A span marked apart opens a new heading; otherwise the word joins the one before and
        // stretches its end, so "Ball" and "1" become one "Ball 1".
        if (headings.empty() || span.apart)
            headings.push_back({header.fields[at], span.start, span.end});
        else
            headings.back() = {headings.back().text + ' ' + header.fields[at], headings.back().start, span.end};
    }
    constexpr int kUnplaced = -1;
    constexpr int kInDoubt = -2;
    // For each column, the index of the heading above it, or one of the two negative marks. Doubt
    // is final: no later row can turn it back into a heading.
    std::vector<int> headingOf(fieldCount, kUnplaced);
    for (const ResultsRecord& row : rows) {
        for (std::size_t column = 0; column < row.spans.size() && column < fieldCount; ++column) {
            const FieldSpan& span = row.spans[column];
            int over = kUnplaced;
            for (std::size_t at = 0; at < headings.size(); ++at) {
                // Two half-open stretches overlap when each starts before the other ends. A value
                // at 10 to 12 lies under a heading at 8 to 14, but not under one at 12 to 14,
                // which it only touches. A second overlap in the same row puts the column in
                // doubt.
                if (span.start < headings[at].end && headings[at].start < span.end)
                    over = over == kUnplaced ? static_cast<int>(at) : kInDoubt;
            }
            int& placed = headingOf[column];
            // A row whose value lies under no heading changes nothing; a row that points to a
            // different heading than earlier rows did puts the column in doubt.
            if (over == kInDoubt || (over >= 0 && placed != kUnplaced && placed != over))
                placed = kInDoubt;
            else if (over >= 0 && placed == kUnplaced)
                placed = over;
        }
    }
    // Without positions the words cannot be placed at all, so the header is doubtful only if one
    // of them would have mattered.
    if (headings.empty()) {
        found.doubtful = std::any_of(header.fields.begin(), header.fields.end(), SettlesColumns);
        return found;
    }
    // A bonus or a numbered place names one column; over several, or none, it names none.
    std::vector<bool> dropped(headings.size());
    for (std::size_t at = 0; at < headings.size(); ++at) {
        // Columns in doubt carry a negative mark and are not counted, so a "Bonus" heading whose
        // only column is in doubt has a count of 0 and is dropped. Headings that settle nothing,
        // such as "Winning Numbers", may span several columns.
        const auto under = std::count(headingOf.begin(), headingOf.end(), static_cast<int>(at));
        dropped[at] = SettlesColumns(headings[at].text) && under != 1;
        found.doubtful = found.doubtful || dropped[at];
    }
    for (std::size_t column = 0; column < fieldCount; ++column) {
        const int heading = headingOf[column];
        if (heading >= 0 && !dropped[Column(heading)])
            found.names[column] = headings[Column(heading)].text;
    }
    return found;
}

// What the sample's column holds in every row.
struct ColumnShape {
    bool numbers = true; // whole numbers of one or two digits
    bool six = true;     // six such numbers in one field
    // Every value one more, or every one one less, than the row's before: a draw's
    // running number, never a drawn one.
    bool counting = true;
    // The step and value of the previous row; a negative last means that no row has been seen yet.
    int step = 0;
    int last = -1;
};

// So many rows show that a column counts.
constexpr std::size_t kCountingRows = 4;

std::string Range(int from, int to)
{
    return from == to ? std::to_string(from + 1) : std::to_string(from + 1) + "\u2013" + std::to_string(to + 1);
}

// "1–3, 5 and 11": columns counted from 1, runs joined.
std::string ColumnList(const std::vector<int>& columns)
{
    std::vector<std::string> runs;
    for (std::size_t at = 0; at < columns.size();) {
        std::size_t end = at;
        while (end + 1 < columns.size() && columns[end + 1] == columns[end] + 1)
            ++end;
        // Two neighbours read better on their own: "1 and 2", not "1–2".
        if (end == at + 1)
            end = at;
        // After a pair has been cut back to its first column, the next round starts at the second,
        // so {0, 1} gives the runs "1" and "2".
        runs.push_back(Range(columns[at], columns[end]));
        at = end + 1;
    }
    std::string text;
    for (std::size_t at = 0; at < runs.size(); ++at)
        text += (at == 0 ? "" : at + 1 == runs.size() ? " and " : ", ") + runs[at];
    return text;
}

// Names only two windows of six, even when more would be possible. Both starting points must leave
// six candidates from there on.
std::string Readings(const std::vector<int>& candidates, std::size_t first, std::size_t second)
{
    const auto reading = [&candidates](std::size_t from) {
        return ColumnList(
            {candidates.begin() + static_cast<long>(from), candidates.begin() + static_cast<long>(from + kPlaces)});
    };
    return "columns " + reading(first) + " or columns " + reading(second);
}

} // namespace

// Marks in a row count as one separator, so "3 - 14" gives "3" and "14", and marks at either end
// add no empty part. The parts are views into the field and must not outlive it.
std::vector<std::string_view> ResultsLayout::NumberParts(std::string_view field)
{
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    const auto isMark = [](char c) { return c == ' ' || c == '\t' || c == '-' || c == ',' || c == ';' || c == '/'; };
    while (at < field.size()) {
        while (at < field.size() && isMark(field[at]))
            ++at;
        const std::size_t start = at;
        while (at < field.size() && !isMark(field[at]))
            ++at;
        if (at > start)
            parts.push_back(field.substr(start, at - start));
    }
    return parts;
}

// Tells a draw from other text without knowing the columns: any run of up to four fields that
// reads as a date is enough, and so are three numbers within the drawable range.
bool ResultsLayout::LooksLikeDrawRow(const ResultsRecord& record)
{
    constexpr std::size_t kDrawLikeNumbers = 3;
    std::size_t numbers = 0;
    for (std::size_t first = 0; first < record.fields.size(); ++first) {
        std::string joined;
        for (std::size_t count = 0; count < Column(kMostDateFields) && first + count < record.fields.size(); ++count) {
            joined += (count == 0 ? "" : " ") + record.fields[first + count];
            if (ResultsDate::LooksLikeDate(joined))
                return true;
        }
        // The count runs over the whole record, so three separate fields or a single "3-14-25"
        // both reach the limit. A part must be a number to its last character; "12a" does not
        // count.
        for (std::string_view part : NumberParts(record.fields[first])) {
            int value = 0;
            const auto [stop, error] = std::from_chars(part.data(), part.data() + part.size(), value);
            if (error == std::errc{} && stop == part.data() + part.size() && value >= kLowestNumber
                && value <= kHighestNumber)
                ++numbers;
        }
    }
    return numbers >= kDrawLikeNumbers;
}

// Without a numbers field, all six number columns must be set. Fits relies on this result for its
// one bounds check.
int ResultsColumns::LastColumn() const
{
    int last = date + dateFields - 1;
    if (numbersField >= 0)
        return std::max(last, numbersField);
    return std::max(last, *std::max_element(numbers.begin(), numbers.end()));
}

// Joins the date's fields with single blanks, so "Saturday", "April", "5," and "1997" read as
// "Saturday April 5, 1997". A short row gives a shorter text instead of reading past its end.
std::string ResultsLayout::DateText(const ResultsRecord& record, const ResultsColumns& columns)
{
    std::string text;
    for (int at = columns.date; at < columns.date + columns.dateFields && Column(at) < record.fields.size(); ++at) {
        if (!text.empty())
            text += ' ';
        text += record.fields[Column(at)];
    }
    return text;
}

bool ResultsLayout::Fits(const ResultsRecord& record, const ResultsColumns& columns)
{
    // The length check comes first because the lookups below index the record without checking
    // again.
    if (record.fields.size() <= Column(columns.LastColumn()) || !ResultsDate::LooksLikeDate(DateText(record, columns)))
        return false;
    if (columns.numbersField >= 0)
        return HoldsSixNumbers(record.fields[Column(columns.numbersField)]);
    // Looser than the test Find uses: digits of any length pass, so a number that is too large
    // still counts as fitting the layout. Its range is not judged here.
    return std::all_of(columns.numbers.begin(), columns.numbers.end(), [&record](int column) {
        const std::string& field = record.fields[Column(column)];
        return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
    });
}

ResultsLayoutFinding ResultsLayout::Find(const ResultsRecord& first, std::span<const ResultsRecord> sample)
{
    ResultsLayoutFinding finding;
    // With no sample, the first record is the only evidence and is treated as data.
    const std::span<const ResultsRecord> rows = sample.empty() ? std::span<const ResultsRecord>(&first, 1) : sample;
    std::size_t fieldCount = 0;
    for (const auto& row : rows)
        fieldCount = std::max(fieldCount, row.fields.size());
    // The first record's words, once it is known to be a header.
    bool header = false;
    const HeaderNames names = NamesOf(first, rows, fieldCount);
    // Gives an empty name while the header flag is false, so words from a first data row cannot
    // steer the choice of numbers. The lambda holds a reference and sees the flag change further
    // down.
    const auto headerName = [&names, &header](int column) {
        return header ? std::string_view(names.names[Column(column)]) : std::string_view{};
    };
    // Cannot wait for the header flag, which itself depends on the date found here. A first record
    // that turns out to be data can therefore only sway the choice between columns that all read
    // as dates.
    const auto isDateName = [&names, &sample](int column) {
        return !sample.empty() && IsDateName(names.names[Column(column)]);
    };

    // The date: the first column (or run of columns) whose values all read as dates,
    // one the header calls a date before others.
    ResultsColumns columns;
    bool dateFound = false;
    // One field first; then the longest run, so a weekday before a date is its part.
    for (int span : {1, kMostDateFields, kMostDateFields - 1, kMostDateFields - 2}) {
        // Once one length has given a date, the remaining lengths are not tried.
        if (dateFound)
            break;
        for (int column = 0; column + span <= static_cast<int>(fieldCount); ++column) {
            ResultsColumns trial;
            trial.date = column;
            trial.dateFields = span;
            // A row too short for the whole run rules it out; without the length test, DateText
            // would cut the run and a partial date might pass.
            const bool dates = std::all_of(rows.begin(), rows.end(), [&trial](const ResultsRecord& row) {
                return row.fields.size() >= Column(trial.date + trial.dateFields)
                       && ResultsDate::LooksLikeDate(DateText(row, trial));
            });
            if (!dates)
                continue;
            // The leftmost column stands unless a later one is named as a date and the current one
            // is not. Of two columns both named so, the first stays.
            if (!dateFound || (isDateName(column) && !isDateName(columns.date))) {
                columns.date = column;
                columns.dateFields = span;
            }
            dateFound = true;
        }
    }
    if (!dateFound)
        return finding;
    // A first record with something other than a date in the date's place is the header. With an
    // empty sample this stays false, since that record itself supplied the date.
    header = !sample.empty() && !ResultsDate::LooksLikeDate(DateText(first, columns));

    std::vector<ColumnShape> shapes(fieldCount);
    // The numbers are judged on every data record, the first one too when it is no header.
    std::vector<const ResultsRecord*> data;
    if (!header && !sample.empty())
        data.push_back(&first);
    for (const auto& row : rows)
        data.push_back(&row);
    for (const ResultsRecord* row : data) {
        for (std::size_t column = 0; column < fieldCount; ++column) {
            const std::string_view field = column < row->fields.size() ? std::string_view(row->fields[column]) : "";
            ColumnShape& shape = shapes[column];
            shape.numbers = shape.numbers && IsSmallWholeNumber(field);
            shape.six = shape.six && HoldsSixNumbers(field);
            // A column that has failed once is never a candidate, so its counting marks no longer
            // matter.
            if (!shape.numbers)
                continue;
            const int value = std::stoi(std::string(field));
            const int step = value - shape.last;
            // Values 12, 11, 10, 9 step by -1 throughout and keep counting true. 12, 11, 12
            // changes direction and clears it, as does a repeated value with its step of 0.
            if (shape.last >= 0)
                shape.counting = shape.counting && (step == 1 || step == -1) && (shape.step == 0 || step == shape.step);
            shape.step = shape.last >= 0 ? step : 0;
            shape.last = value;
        }
    }
    std::vector<int> candidates;
    int sixField = -1;
    for (int column = 0; column < static_cast<int>(fieldCount); ++column) {
        if (column >= columns.date && column < columns.date + columns.dateFields)
            continue;
        const ColumnShape& shape = shapes[Column(column)];
        // In fewer rows, drawn numbers could step by one through chance, so a short table never
        // loses a column to this test.
        const bool counts = shape.counting && data.size() >= kCountingRows;
        if (shape.numbers && !counts && !IsBonusName(headerName(column)))
            candidates.push_back(column);
        else if (shapes[Column(column)].six && sixField < 0)
            sixField = column;
    }

    // Six columns the header names as the six numbers settle it.
    std::array<int, kPlaces> named{-1, -1, -1, -1, -1, -1};
    // The first candidate with a given place keeps it; a later column with the same name is
    // ignored here.
    for (int column : candidates) {
        if (const int place = NumberPlaceOf(headerName(column)); place > 0 && named[Column(place - 1)] < 0)
            named[Column(place - 1)] = column;
    }
    // Candidates are ascending and leave out the date's own fields, so everything from here on
    // lies to the right of the whole date.
    const auto after =
        std::find_if(candidates.begin(), candidates.end(), [&columns](int column) { return column > columns.date; });
    // The branches run from strongest evidence to weakest, and their order matters. The named
    // columns are stored by place, so the first entry is the column of number 1 even if the header
    // lists the places in another order.
    if (std::none_of(named.begin(), named.end(), [](int column) { return column < 0; })) {
        columns.numbers = named;
    } else if (header && names.doubtful && candidates.size() > kPlaces) {
        // Only more than six candidates make the header's doubt matter; with six there is nothing
        // to choose. The problem is reported at the first record's line, since its words are the
        // cause.
        std::copy(candidates.begin(), candidates.begin() + kPlaces, columns.numbers.begin());
        finding.columns = columns;
        finding.header = header;
        finding.line = first.line;
        finding.problem = "the six numbers may be in " + Readings(candidates, 0, candidates.size() - kPlaces)
                          + ": the header's words do not stand over single columns, so they do not say which";
        return finding;
    } else if (candidates.end() - after >= static_cast<long>(kPlaces)) {
        // Takes the six nearest the date on its right. With the date in column 1 and candidates 0
        // and 2 to 8, it takes 2 to 7 and leaves 0 and 8 out.
        std::copy(after, after + kPlaces, columns.numbers.begin());
    } else if (candidates.size() == kPlaces) {
        // Exactly six candidates leave one reading, whichever side of the date they are on.
        std::copy(candidates.begin(), candidates.end(), columns.numbers.begin());
    } else if (candidates.size() > kPlaces) {
        // The first reading, for a choice to start from.
        std::copy(candidates.begin(), candidates.begin() + kPlaces, columns.numbers.begin());
        finding.columns = columns;
        finding.line = rows.front().line;
        // With the date in column 3 and candidates 0, 1, 2, 4, 5, 6 and 7, only four lie to its
        // right, so the text offers "columns 1–3 and 5–7 or columns 2, 3 and 5–8".
        finding.problem = "the six numbers may be in " + Readings(candidates, 0, candidates.size() - kPlaces)
                          + ", and nothing in the file says which";
        return finding;
    } else if (sixField >= 0) {
        // Used only when there are too few single-number columns, so separate columns win over a
        // field that holds all six.
        columns.numbersField = sixField;
    } else {
        return finding;
    }
    finding.columns = columns;
    finding.header = header;
    return finding;
}

std::string ResultsLayout::Description(const ResultsColumns& columns, int fieldCount)
{
    std::vector<int> used;
    for (int at = columns.date; at < columns.date + columns.dateFields; ++at)
        used.push_back(at);
    std::string text =
        "date from column" + std::string(columns.dateFields > 1 ? "s " : " ") + ColumnList(used) + ", numbers from ";
    std::vector<int> numbers;
    if (columns.numbersField >= 0) {
        numbers.push_back(columns.numbersField);
        text += "column " + ColumnList(numbers);
    } else {
        numbers.assign(columns.numbers.begin(), columns.numbers.end());
        // Columns matched by header name may be out of order, and ColumnList joins only ascending
        // neighbours into runs.
        std::sort(numbers.begin(), numbers.end());
        text += "columns " + ColumnList(numbers);
    }
    used.insert(used.end(), numbers.begin(), numbers.end());
    std::vector<int> left;
    for (int column = 0; column < fieldCount; ++column) {
        if (std::find(used.begin(), used.end(), column) == used.end())
            left.push_back(column);
    }
    if (!left.empty())
        text += ", column" + std::string(left.size() > 1 ? "s " : " ") + ColumnList(left) + " left out";
    return text;
}

// Reads a list counted from 1 with the date first: "4,5-10" gives date 3 and numbers 4 to 9, and
// "1,3" gives date 0 with all six numbers in field 2. Anything else gives no value.
std::optional<ResultsColumns> ResultsLayout::ParseColumns(std::string_view list)
{
    std::vector<int> columns;
    std::size_t at = 0;
    // Running up to and including the list's end makes an empty list or a trailing comma yield an
    // empty item, which is then rejected.
    while (at <= list.size()) {
        std::size_t end = list.find(',', at);
        if (end == std::string_view::npos)
            end = list.size();
        const std::string_view item = list.substr(at, end - at);
        const std::size_t dash = item.find('-');
        int from = 0;
        int to = 0;
        const auto whole = [](std::string_view text, int& value) {
            const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            return !text.empty() && error == std::errc{} && stop == text.data() + text.size() && value >= 1
                   && value <= static_cast<int>(ResultsTable::kMaxFields);
        };
        if (dash == std::string_view::npos) {
            if (!whole(item, from))
                return std::nullopt;
            to = from;
        } else if (!whole(item.substr(0, dash), from) || !whole(item.substr(dash + 1), to) || to < from) {
            return std::nullopt;
        }
        // Stops one column past the longest valid list. "1-60" adds eight columns and fails the
        // size check below, without the vector growing with the range.
        for (int column = from; column <= to && columns.size() <= kPlaces + 1; ++column)
            columns.push_back(column - 1);
        at = end + 1;
    }
    if (columns.size() != kPlaces + 1 && columns.size() != 2)
        return std::nullopt;
    // Duplicates are sought in a sorted copy, because the original order says which column is the
    // date and which place each number has.
    std::vector<int> sorted = columns;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return std::nullopt;
    ResultsColumns chosen;
    chosen.date = columns[0];
    if (columns.size() == 2)
        chosen.numbersField = columns[1];
    else
        std::copy(columns.begin() + 1, columns.end(), chosen.numbers.begin());
    return chosen;
}
