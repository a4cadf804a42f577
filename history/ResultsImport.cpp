#include "history/ResultsImport.h"

#include "history/DrawHistory.h"
#include "history/QuotedField.h"
#include "history/ResultsTable.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace {

constexpr std::size_t kListedConflicts = 20;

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

// The order slashed dates follow: the one asked for, else the one a day above 12 settles.
std::optional<DateOrder> SettledOrder(std::span<const ResultsRecord> records, const ResultsColumns& columns,
                                      DateOrder asked, Fault& fault)
{
    if (asked != DateOrder::Unstated)
        return asked;
    DateOrder order = DateOrder::Unstated;
    const ResultsRecord* settler = nullptr;
    for (const auto& record : records) {
        if (record.fields.size() <= static_cast<std::size_t>(columns.date))
            continue;
        const std::string_view field = Trimmed(record.fields[static_cast<std::size_t>(columns.date)]);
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
            settler = &record;
        } else if (says != order) {
            const bool dayFirst = says == DateOrder::DayFirst;
            fault = {record.line, "the date " + QuotedField(field) + " puts the " + (dayFirst ? "day" : "month")
                                      + " first, but a date on line " + std::to_string(settler->line) + " puts the "
                                      + (dayFirst ? "month" : "day") + " first"};
            return std::nullopt;
        }
    }
    return order;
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

// The rows of the file, in the order of their draws, or the first fault.
std::optional<std::vector<ResultsRow>> Rows(std::string_view text, const ImportOptions& options, Fault& fault)
{
    ResultsTableReading table = ResultsTable::Read(text);
    if (!table.problem.empty()) {
        fault = {table.line, table.problem};
        return std::nullopt;
    }
    std::span<const ResultsRecord> records = table.records;
    if (records.empty()) {
        fault = {0, "the file holds no draws"};
        return std::nullopt;
    }
    std::optional<ResultsColumns> columns = options.columns;
    if (IsHeader(records.front())) {
        if (!columns && !(columns = HeaderColumns(records.front(), fault)))
            return std::nullopt;
        records = records.subspan(1);
        if (records.empty()) {
            fault = {0, "the file holds no draws, only a header line"};
            return std::nullopt;
        }
    }
    const ResultsColumns used = columns.value_or(ResultsColumns{0, {1, 2, 3, 4, 5, 6}});
    const std::optional<DateOrder> order = SettledOrder(records, used, options.dateOrder, fault);
    if (!order)
        return std::nullopt;
    std::vector<ResultsRow> rows;
    rows.reserve(records.size());
    for (const auto& record : records) {
        if (std::string problem = FieldCountFault(record, columns); !problem.empty()) {
            fault = {record.line, std::move(problem)};
            return std::nullopt;
        }
        const DateReading date = ResultsDate::Read(Trimmed(record.fields[static_cast<std::size_t>(used.date)]), *order);
        if (date.outcome != DateOutcome::Draw) {
            fault = {record.line, date.problem, date.outcome == DateOutcome::OrderUnsettled};
            return std::nullopt;
        }
        ResultsRow row{record.line, date.index, {}};
        if (std::string problem = NumbersFault(record, used, row.numbers); !problem.empty()) {
            fault = {record.line, std::move(problem)};
            return std::nullopt;
        }
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    for (std::size_t at = 1; at < rows.size(); ++at) {
        if (rows[at].index == rows[at - 1].index) {
            const auto [first, second] = std::minmax(rows[at - 1].line, rows[at].line);
            fault = {second, "the draw of " + ResultsDate::Words(rows[at].index) + " is given twice, on lines "
                                 + std::to_string(first) + " and " + std::to_string(second)};
            return std::nullopt;
        }
    }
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
            if (options.conflicts == ConflictRule::Replace)
                plan.merged[static_cast<std::size_t>(row.index)] = row.numbers;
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
    plan.outcome = (plan.conflicts.empty() || options.conflicts == ConflictRule::Replace) ? ImportOutcome::Ready
                                                                                          : ImportOutcome::Conflicting;
    if (plan.outcome == ImportOutcome::Conflicting)
        plan.merged.clear();
    return plan;
}

std::string ResultsImport::Summary(const ImportPlan& plan)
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
    text += plan.outcome == ImportOutcome::Ready ? ", replaced by the file's numbers:" : ":";
    for (std::size_t at = 0; at < plan.conflicts.size() && at < kListedConflicts; ++at) {
        const ImportConflict& conflict = plan.conflicts[at];
        text += "\n  line " + std::to_string(conflict.line) + ", " + ResultsDate::Words(conflict.index) + ": "
            + NumbersText(conflict.file) + " in the file, " + NumbersText(conflict.held) + " held";
    }
    if (plan.conflicts.size() > kListedConflicts)
        text += "\n  and " + Count(static_cast<int>(plan.conflicts.size() - kListedConflicts)) + " more";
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
