#include "history/ResultsImport.h"

#include "history/DrawHistory.h"
#include "history/QuotedField.h"
#include "history/ResultsTable.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

// A row read from the file: the draw it names, its numbers ascending.
struct ResultsRow {
    int line = 0;
    int index = 0;
    DrawNumbers numbers{};
};

struct Fault {
    int line = 0;
    std::string problem;
    bool dateOrderUnsettled = false;
};

std::string_view Trimmed(std::string_view field)
{
    const std::size_t start = field.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return field.substr(start, field.find_last_not_of(" \t") - start + 1);
}

std::string NumbersText(const DrawNumbers& numbers)
{
    std::string text;
    for (auto number : numbers) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(number);
    }
    return text;
}

// A header name reduced to its lower-case letters and digits: "Number 1" -> "number1".
std::string Normalized(const std::string& name)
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

// Place 1..6 when the name is that of a main number ("n3", "Number 3", "Ball 3"), else 0.
int NumberPlaceOf(const std::string& name)
{
    static constexpr std::array<std::string_view, 11> kPrefixes = {
        "", "n", "no", "nr", "num", "number", "ball", "main", "mainnumber", "mainball", "winningnumber"};
    const std::string text = Normalized(name);
    if (text.empty() || text.back() < '1' || text.back() > '6')
        return 0;
    const std::string_view prefix = std::string_view(text).substr(0, text.size() - 1);
    return std::find(kPrefixes.begin(), kPrefixes.end(), prefix) == kPrefixes.end() ? 0 : text.back() - '0';
}

bool IsWholeNumber(std::string_view field)
{
    return !field.empty() && std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A first line without a date and without six numbers names the columns.
bool IsHeader(const ResultsRecord& record)
{
    const auto& fields = record.fields;
    const bool hasDate = std::any_of(fields.begin(), fields.end(),
                                     [](const std::string& field) { return ResultsDate::LooksLikeDate(Trimmed(field)); });
    const auto numbers = std::count_if(fields.begin(), fields.end(),
                                       [](const std::string& field) { return IsWholeNumber(Trimmed(field)); });
    return !hasDate && numbers < 6;
}

// The columns a header line names, or its fault.
std::optional<ResultsColumns> HeaderColumns(const ResultsRecord& header, Fault& fault)
{
    ResultsColumns columns;
    int date = -1;
    std::array<int, 6> numbers{-1, -1, -1, -1, -1, -1};
    for (std::size_t at = 0; at < header.fields.size(); ++at) {
        const int column = static_cast<int>(at);
        const std::string& name = header.fields[at];
        if (const int place = NumberPlaceOf(name); place > 0) {
            int& seen = numbers[static_cast<std::size_t>(place - 1)];
            if (seen >= 0) {
                fault = {header.line, "the header names number " + std::to_string(place) + " twice (columns "
                                          + std::to_string(seen + 1) + " and " + std::to_string(column + 1) + ")"};
                return std::nullopt;
            }
            seen = column;
        } else if (date < 0 && Normalized(name).find("date") != std::string::npos) {
            date = column;
        }
    }
    if (date < 0) {
        fault = {header.line, "the header names no date column; name one \"date\" or choose the columns with --columns"};
        return std::nullopt;
    }
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        if (numbers[place] < 0) {
            fault = {header.line, "the header names no column for number " + std::to_string(place + 1)
                                      + " (such as \"n" + std::to_string(place + 1)
                                      + "\"); name the six main numbers or choose the columns with --columns"};
            return std::nullopt;
        }
    }
    columns.date = date;
    columns.numbers = numbers;
    return columns;
}

int LastColumn(const ResultsColumns& columns)
{
    return std::max(columns.date, *std::max_element(columns.numbers.begin(), columns.numbers.end()));
}

// The fault of a row that does not have the fields the columns need, or "".
std::string FieldCountFault(const ResultsRecord& record, const std::optional<ResultsColumns>& columns)
{
    const std::size_t count = record.fields.size();
    if (columns) {
        const std::size_t needed = static_cast<std::size_t>(LastColumn(*columns)) + 1;
        if (count < needed)
            return "the row has " + std::to_string(count) + " fields; the date and the six numbers need "
                + std::to_string(needed);
        return {};
    }
    if (count == 7)
        return {};
    if (count >= 2 && count < 7)
        return "found a date and " + std::to_string(count - 1) + " numbers, expected six";
    if (count > 7)
        return "found a date and " + std::to_string(count - 1)
            + " numbers, expected six; a header line or --columns tells which columns to read";
    return "found one field, expected a date and six numbers";
}

std::string NumbersFault(const ResultsRecord& record, const ResultsColumns& columns, DrawNumbers& numbers)
{
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        const std::string_view field = Trimmed(record.fields[static_cast<std::size_t>(columns.numbers[place])]);
        if (field.empty())
            return "number " + std::to_string(place + 1) + " is missing (an empty field)";
        int number = 0;
        const char* end = field.data() + field.size();
        const auto [stop, error] = std::from_chars(field.data(), end, number);
        if (error != std::errc{} || stop != end)
            return "the number " + QuotedField(field) + " is not a whole number";
        if (number < kLowestNumber || number > kHighestNumber)
            return "the number " + std::to_string(number) + " lies outside 1..44";
        if (Contains(numbers, number))
            return "the number " + std::to_string(number) + " appears twice";
        numbers[place] = static_cast<std::uint8_t>(number);
    }
    std::sort(numbers.begin(), numbers.end());
    return {};
}

std::string AtLine(int line, const std::string& problem)
{
    return line > 0 ? "line " + std::to_string(line) + ": " + problem : problem;
}

ImportPlan Refused(const Fault& fault)
{
    ImportPlan plan;
    plan.outcome = ImportOutcome::Refused;
    plan.line = fault.line;
    plan.problem = fault.problem;
    plan.dateOrderUnsettled = fault.dateOrderUnsettled;
    return plan;
}

// The date field of a record, or "" when the record is too short to hold one.
std::string_view DateField(const ResultsRecord& record, const ResultsColumns& columns)
{
    const auto column = static_cast<std::size_t>(columns.date);
    return column < record.fields.size() ? Trimmed(record.fields[column]) : std::string_view{};
}

// The order slashed dates follow: the one asked for, else the one a day above 12 of
// some date of the file settles. The file is read again from the top for it, so only
// files with slashed dates pay for the second reading.
std::optional<DateOrder> SettledOrder(std::string_view text, bool header, const ResultsColumns& columns,
                                      Fault& fault)
{
    ResultsTable table(text);
    ResultsRecord record;
    if (header)
        table.Next(record);
    DateOrder order = DateOrder::Unstated;
    int settlerLine = 0;
    while (table.Next(record)) {
        const std::string_view field = DateField(record, columns);
        const SlashedEvidence evidence = ResultsDate::Evidence(field);
        DateOrder says = DateOrder::Unstated;
        if (evidence == SlashedEvidence::DayFirst)
            says = DateOrder::DayFirst;
        else if (evidence == SlashedEvidence::MonthFirst)
            says = DateOrder::MonthFirst;
        if (says == DateOrder::Unstated)
            continue;
        if (order == DateOrder::Unstated) {
            order = says;
            settlerLine = record.line;
        } else if (says != order) {
            const bool dayFirst = says == DateOrder::DayFirst;
            fault = {record.line, "the date " + QuotedField(field) + " puts the " + (dayFirst ? "day" : "month")
                                      + " first, but a date on line " + std::to_string(settlerLine) + " puts the "
                                      + (dayFirst ? "month" : "day") + " first"};
            return std::nullopt;
        }
    }
    return order;
}

// The rows of the file, in the order of their draws, or the first fault. The file is
// read a record at a time and a row kept only once its date is known to be new in the
// file, so no input holds more rows in memory than a history has draws.
std::optional<std::vector<ResultsRow>> Rows(std::string_view text, const ImportOptions& options, Fault& fault)
{
    ResultsTable table(text);
    const auto tableFault = [&table, &fault](const char* otherwise) {
        fault = table.Problem().text.empty() ? Fault{0, otherwise} : Fault{table.Problem().line, table.Problem().text};
        return std::nullopt;
    };
    ResultsRecord record;
    if (!table.Next(record))
        return tableFault("the file holds no draws");
    std::optional<ResultsColumns> columns = options.columns;
    const bool header = IsHeader(record);
    if (header) {
        if (!columns && !(columns = HeaderColumns(record, fault)))
            return std::nullopt;
        if (!table.Next(record))
            return tableFault("the file holds no draws, only a header line");
    }
    const ResultsColumns used = columns.value_or(ResultsColumns{0, {1, 2, 3, 4, 5, 6}});
    std::optional<DateOrder> order = options.dateOrder;
    bool orderSettled = options.dateOrder != DateOrder::Unstated;
    std::vector<ResultsRow> rows;
    std::vector<int> lineOfDraw(DrawHistory::kMaxTotalDraws, 0);
    do {
        if (std::string problem = FieldCountFault(record, columns); !problem.empty()) {
            fault = {record.line, std::move(problem)};
            return std::nullopt;
        }
        const std::string_view dateField = DateField(record, used);
        if (!orderSettled && ResultsDate::Evidence(dateField) != SlashedEvidence::NotSlashed) {
            if (!(order = SettledOrder(text, header, used, fault)))
                return std::nullopt;
            orderSettled = true;
        }
        const DateReading date = ResultsDate::Read(dateField, *order);
        if (date.outcome != DateOutcome::Draw) {
            fault = {record.line, date.problem, date.outcome == DateOutcome::OrderUnsettled};
            return std::nullopt;
        }
        ResultsRow row{record.line, date.index, {}};
        if (std::string problem = NumbersFault(record, used, row.numbers); !problem.empty()) {
            fault = {record.line, std::move(problem)};
            return std::nullopt;
        }
        int& seen = lineOfDraw[static_cast<std::size_t>(date.index)];
        if (seen > 0) {
            fault = {record.line, "the draw of " + ResultsDate::Words(date.index) + " is given twice, on lines "
                                      + std::to_string(seen) + " and " + std::to_string(record.line)};
            return std::nullopt;
        }
        seen = record.line;
        rows.push_back(row);
    } while (table.Next(record));
    if (!table.Problem().text.empty())
        return tableFault("");
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return rows;
}

} // namespace

std::string ResultsImport::Count(int count)
{
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        if (at > 0 && digits[at - 1] != '-' && (digits.size() - at) % 3 == 0)
            text += ',';
        text += digits[at];
    }
    return text;
}

ImportPlan ResultsImport::Plan(std::string_view text, std::span<const DrawNumbers> held, const ImportOptions& options)
{
    Fault fault;
    const std::optional<std::vector<ResultsRow>> rows = Rows(text, options, fault);
    if (!rows)
        return Refused(fault);
    ImportPlan plan;
    plan.rows = static_cast<int>(rows->size());
    plan.merged.assign(held.begin(), held.end());
    const int heldCount = static_cast<int>(held.size());
    for (const auto& row : *rows) {
        if (row.index < heldCount) {
            const DrawNumbers& numbers = held[static_cast<std::size_t>(row.index)];
            if (numbers == row.numbers) {
                ++plan.held;
                continue;
            }
            plan.conflicts.push_back({row.line, row.index, numbers, row.numbers});
            if (options.conflicts == ConflictRule::Replace) {
                plan.merged[static_cast<std::size_t>(row.index)] = row.numbers;
                ++plan.replaced;
            }
            continue;
        }
        const int expected = static_cast<int>(plan.merged.size());
        if (row.index != expected) {
            const std::string after = expected > 0 ? ", the draw after " + ResultsDate::Words(expected - 1) : std::string();
            return Refused({row.line, "the history would have a gap: no draw is given for "
                                          + ResultsDate::Words(expected) + after + ", before this row's "
                                          + ResultsDate::Words(row.index)});
        }
        plan.merged.push_back(row.numbers);
        plan.newest = row.index;
        ++plan.added;
    }
    if (plan.merged.size() < static_cast<std::size_t>(DrawHistory::kMinTotalDraws))
        return Refused({0, "the history would hold " + std::to_string(plan.merged.size())
                               + " draws; a history needs at least " + std::to_string(DrawHistory::kMinTotalDraws)});
    plan.outcome = (plan.conflicts.empty() || options.conflicts != ConflictRule::Refuse) ? ImportOutcome::Ready
                                                                                         : ImportOutcome::Conflicting;
    if (plan.outcome == ImportOutcome::Conflicting)
        plan.merged.clear();
    return plan;
}

std::string ResultsImport::Summary(const ImportPlan& plan, std::size_t listed)
{
    if (plan.outcome == ImportOutcome::Refused)
        return AtLine(plan.line, plan.problem);
    std::string text = Count(plan.rows) + (plan.rows == 1 ? " row: " : " rows: ") + Count(plan.held) + " already held, "
        + Count(plan.added) + " new";
    if (plan.added > 0)
        text += " up to " + ResultsDate::Words(plan.newest);
    text += ", " + Count(static_cast<int>(plan.conflicts.size())) + " conflicting";
    if (plan.conflicts.empty())
        return text;
    if (plan.replaced > 0)
        text += ", replaced by the file's numbers:";
    else
        text += plan.outcome == ImportOutcome::Ready ? ", the held numbers kept:" : ":";
    for (std::size_t at = 0; at < plan.conflicts.size() && at < listed; ++at) {
        const ImportConflict& conflict = plan.conflicts[at];
        text += "\n  line " + std::to_string(conflict.line) + ", " + ResultsDate::Words(conflict.index) + ": "
            + NumbersText(conflict.file) + " in the file, " + NumbersText(conflict.held) + " held";
    }
    if (plan.conflicts.size() > listed)
        text += "\n  and " + Count(static_cast<int>(plan.conflicts.size() - listed)) + " more";
    return text;
}

std::optional<ResultsColumns> ResultsImport::ParseColumns(std::string_view list)
{
    std::vector<int> columns;
    std::size_t at = 0;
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
                && value <= 1000;
        };
        if (dash == std::string_view::npos) {
            if (!whole(item, from))
                return std::nullopt;
            to = from;
        } else if (!whole(item.substr(0, dash), from) || !whole(item.substr(dash + 1), to) || to < from) {
            return std::nullopt;
        }
        for (int column = from; column <= to && columns.size() <= 7; ++column)
            columns.push_back(column - 1);
        at = end + 1;
    }
    if (columns.size() != 7)
        return std::nullopt;
    std::vector<int> sorted = columns;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return std::nullopt;
    ResultsColumns chosen;
    chosen.date = columns[0];
    std::copy(columns.begin() + 1, columns.end(), chosen.numbers.begin());
    return chosen;
}
