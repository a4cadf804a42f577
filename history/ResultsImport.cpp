/*
 * Plans how the draws of a results file join the draws already held, without changing the held
 * ones. Plan decodes the text, and Rows finds the layout from a sample, rewinds, and reads the
 * records into rows sorted by draw index. Plan then walks these rows beside the held draws,
 * counting equal ones, collecting conflicts and appending new ones, which must follow without a
 * gap. The first fault ends the work and becomes a refused plan that keeps what was learned of the
 * layout. Summary and ColumnsTaken put a finished plan into words.
 */
#include "history/ResultsImport.h"

#include "history/DrawHistory.h"
#include "history/QuotedField.h"
#include "history/ResultsTable.h"
#include "history/ResultsText.h"
#include "history/TicketText.h"

#include <algorithm>
#include <charconv>

namespace {

struct Fault {
    int line = 0;
    std::string problem;
    Unsettled unsettled = Unsettled::Nothing;
};

// The fault of a row that does not have the fields the columns need, or "".
std::string FieldCountFault(const ResultsRecord& record, const std::optional<ResultsColumns>& columns)
{
    const std::size_t count = record.fields.size();
    if (columns) {
        // The highest column in use decides, so extra fields after it are accepted. With the last
        // column at 6, a row needs seven fields.
        const std::size_t needed = static_cast<std::size_t>(columns->LastColumn()) + 1;
        if (count < needed)
            return "the row has " + std::to_string(count) + (count == 1 ? " field" : " fields")
                   + "; the date and the six numbers need " + std::to_string(needed);
        return {};
    }
    // Without known columns a row must be exactly a date and six numbers, which is what the
    // fallback columns in Rows rely on.
    if (count == 7)
        return {};
    if (count >= 2 && count < 7)
        return "found a date and " + std::to_string(count - 1) + (count == 2 ? " number" : " numbers")
               + ", expected six";
    if (count > 7)
        return "found a date and " + std::to_string(count - 1) + " numbers, expected six, and no column of dates";
    return "found one field, expected a date and six numbers";
}

// The six number fields of a row, from their columns or split from the one field holding them.
std::string NumberFields(const ResultsRecord& record, const ResultsColumns& columns,
                         std::array<std::string_view, 6>& fields)
{
    // A negative numbersField means six separate columns. The fields are addressed without a
    // check, so FieldCountFault must have passed the record first.
    if (columns.numbersField < 0) {
        for (std::size_t place = 0; place < fields.size(); ++place)
            fields[place] = record.fields[static_cast<std::size_t>(columns.numbers[place])];
        return {};
    }
    // Held by reference because the parts are views into this string; the caller goes on using
    // them after this function returns.
    const std::string& field = record.fields[static_cast<std::size_t>(columns.numbersField)];
    const std::vector<std::string_view> parts = ResultsLayout::NumberParts(field);
    const std::size_t count = parts.size();
    // Copies six at most, so a field with more cannot overrun the array. With fewer, the remaining
    // views stay empty, but the count below turns the row down before they are read.
    std::copy_n(parts.begin(), std::min(count, fields.size()), fields.begin());
    if (count != fields.size())
        return "the field " + QuotedField(field) + " holds " + std::to_string(count)
               + (count == 1 ? " number" : " numbers") + ", expected six";
    return {};
}

// Fills `numbers` in ascending order or returns the first fault. It must be handed all zeros, and
// after a fault it may be partly filled, so the caller drops the row.
std::string NumbersFault(const ResultsRecord& record, const ResultsColumns& columns, DrawNumbers& numbers)
{
    std::array<std::string_view, 6> fields;
    if (std::string problem = NumberFields(record, columns, fields); !problem.empty())
        return problem;
    for (std::size_t place = 0; place < numbers.size(); ++place) {
        const std::string_view field = fields[place];
        if (field.empty())
            return "number " + std::to_string(place + 1) + " is missing (an empty field)";
        int number = 0;
        const char* end = field.data() + field.size();
        const auto [stop, error] = std::from_chars(field.data(), end, number);
        // The whole field has to be used up: "12a" and "3.0" stop early, and a number too large
        // for an int reports an error. "08" reads as 8.
        if (error != std::errc{} || stop != end)
            return "the number " + QuotedField(field) + " is not a whole number";
        if (number < kLowestNumber || number > kHighestNumber)
            return "the number " + std::to_string(number) + " lies outside 1..44";
        // Places not filled yet hold 0, which the range check above has already ruled out, so a
        // match can only be a number earlier in the row.
        if (Contains(numbers, number))
            return "the number " + std::to_string(number) + " appears twice";
        numbers[place] = static_cast<std::uint8_t>(number);
    }
    // Files may list the numbers in the order drawn. Plan compares a row with the held draw place
    // by place, so the same six in another order would otherwise look like a conflict.
    std::sort(numbers.begin(), numbers.end());
    return {};
}

// The draws from `missing` up to the row's would be missing: where the history ends,
// what the file covers, and how to get past it.
std::string GapFault(int missing, int heldCount, int rowIndex, int fileFirst, int fileLast)
{
    // At least 1, since the rows come sorted and without duplicates. With draws up to index 99
    // held and a file starting at index 104, `missing` is 100 and five draws are lacking.
    const int count = rowIndex - missing;
    const std::string draws = count == 1
                                  ? "the draw of " + ResultsDate::Words(missing)
                                  : "the " + ResultsImport::Count(count) + " draws from " + ResultsDate::Words(missing)
                                        + " to " + ResultsDate::Words(rowIndex - 1);
    // `missing` is the size of the merged history so far. If it has grown past the held draws,
    // rows of this file were already added and the gap lies inside the file; otherwise it lies
    // between the history and the file.
    if (missing > heldCount)
        return "the file skips " + draws + ", before this row's " + ResultsDate::Words(rowIndex)
               + ": add the missing rows to the file, or enter the missing draws first";
    const std::string ends = heldCount > 0 ? "the history ends with " + ResultsDate::Words(heldCount - 1)
                                           : std::string("the history holds no draws");
    const std::string covers = fileFirst == fileLast ? "the file holds only " + ResultsDate::Words(fileFirst)
                                                     : "the file covers " + ResultsDate::Words(fileFirst) + " to "
                                                           + ResultsDate::Words(fileLast);
    return ends + " and " + covers + ", so " + draws + " would be" + " missing: import a file that reaches back to "
           + ResultsDate::Words(missing) + " (a complete results archive since " + ResultsDate::Words(0)
           + " imports as it is), or enter the missing draws first";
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
    plan.unsettled = fault.unsettled;
    return plan;
}

// The order slashed dates follow: the one asked for, else the one a day above 12 of
// some date settles, else the one reading under which every date falls on a draw day.
// The file is read again from the top for it, so only files with slashed dates pay for
// the second reading.
std::optional<DateOrder> SettledOrder(std::string_view text, bool header, const ResultsColumns& columns, Fault& fault)
{
    // A table of its own, so the reading under way in Rows keeps its place. The header has to be
    // skipped again here.
    ResultsTable table(text);
    ResultsRecord record;
    if (header)
        table.Next(record);
    DateOrder order = DateOrder::Unstated;
    int settlerLine = 0;
    // Each stays true while all the dates that could be read both ways fall on draw days in that
    // order.
    bool dayFirstDraws = true;
    bool monthFirstDraws = true;
    int dayOnlyLine = 0;   // the first date that is a draw day read day first only
    int monthOnlyLine = 0; // and month first only
    while (table.Next(record)) {
        const std::string field = ResultsLayout::DateText(record, columns);
        const SlashedEvidence evidence = ResultsDate::Evidence(field);
        // 03/08/1995 is Wednesday 8 March read month first but Thursday 3 August read day first,
        // so it rules out day first although neither part is above 12.
        if (evidence == SlashedEvidence::Either) {
            const bool dayFirst = ResultsDate::Read(field, DateOrder::DayFirst).outcome == DateOutcome::Draw;
            const bool monthFirst = ResultsDate::Read(field, DateOrder::MonthFirst).outcome == DateOutcome::Draw;
            dayFirstDraws = dayFirstDraws && dayFirst;
            monthFirstDraws = monthFirstDraws && monthFirst;
            if (dayFirst && !monthFirst && dayOnlyLine == 0)
                dayOnlyLine = record.line;
            if (monthFirst && !dayFirst && monthOnlyLine == 0)
                monthOnlyLine = record.line;
        }
        DateOrder says = DateOrder::Unstated;
        if (evidence == SlashedEvidence::DayFirst)
            says = DateOrder::DayFirst;
        else if (evidence == SlashedEvidence::MonthFirst)
            says = DateOrder::MonthFirst;
        if (says == DateOrder::Unstated)
            continue;
        // The first date with a part above 12 sets the order, and its line is kept so that a later
        // date saying the opposite can be reported with both lines.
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
    // Draw days decide only when no date had a part above 12, and only when exactly one order fits
    // all the dates that were open.
    if (order == DateOrder::Unstated && dayFirstDraws != monthFirstDraws)
        order = dayFirstDraws ? DateOrder::DayFirst : DateOrder::MonthFirst;
    // Neither order fits them all, and two dates pull in opposite directions. The later line is
    // given as the place of the fault, and the message names both.
    if (order == DateOrder::Unstated && dayOnlyLine > 0 && monthOnlyLine > 0) {
        fault = {std::max(dayOnlyLine, monthOnlyLine),
                 "the dates disagree: the one on line " + std::to_string(dayOnlyLine)
                     + " falls on a draw day only read day first, the one on line " + std::to_string(monthOnlyLine)
                     + " only read month first"};
        return std::nullopt;
    }
    // May still be Unstated when both readings work throughout. Read then reports the first date
    // whose parts differ as unsettled, and the user is asked for the order.
    return order;
}

// The layout of the file, found from its first records, and its first record.
struct Layout {
    std::optional<ResultsColumns> columns;
    bool header = false;
    int fieldCount = 0;
};

// Reads records off `table` to look ahead, so the caller must rewind it. On failure it fills
// `fault`, and when the columns are what could not be settled, it also puts its findings into
// `plan` for the user to choose from.
std::optional<Layout> FindLayout(ResultsTable& table, const ImportOptions& options, ImportPlan& plan, Fault& fault)
{
    // Next returns false both at the end of the text and at a fault in it, so a problem of the
    // table takes precedence over the message passed in.
    const auto tableFault = [&table, &fault](const char* otherwise) {
        fault = table.Problem().text.empty() ? Fault{0, otherwise} : Fault{table.Problem().line, table.Problem().text};
        return std::nullopt;
    };
    ResultsRecord first;
    if (!table.Next(first))
        return tableFault("the file holds no draws");
    std::vector<ResultsRecord> sample;
    ResultsRecord record;
    // Only records that look like draws enter the sample, so notes among the rows do not sway the
    // choice of columns. The first record stays apart, as it may be a header.
    while (sample.size() < ResultsLayout::kSampleRecords && table.Next(record)) {
        if (ResultsLayout::LooksLikeDrawRow(record))
            sample.push_back(std::move(record));
    }
    if (!table.Problem().text.empty())
        return tableFault("");
    Layout layout;
    if (options.columns) {
        layout.columns = options.columns;
        // A first record that does not fit the chosen columns counts as a header only if draw rows
        // follow; otherwise it is read as a row and its fault is named.
        layout.header = !sample.empty() && !ResultsLayout::Fits(first, *options.columns);
    } else {
        const ResultsLayoutFinding finding = ResultsLayout::Find(first, sample);
        if (!finding.problem.empty()) {
            plan.columns = finding.columns;
            // The widest of the records read, so that the user is offered all the columns there
            // are.
            plan.fieldCount = static_cast<int>(first.fields.size());
            for (const auto& row : sample)
                plan.fieldCount = std::max(plan.fieldCount, static_cast<int>(row.fields.size()));
            fault = {finding.line, finding.problem, Unsettled::Columns};
            return std::nullopt;
        }
        layout.columns = finding.columns;
        layout.header = finding.header;
        if (!layout.columns) {
            // Nothing reads as a date column: a first line of words is a header, and the
            // rows are read as a date and six numbers, so the first that is not says why.
            layout.header = !sample.empty()
                            && std::none_of(first.fields.begin(), first.fields.end(),
                                            [](const std::string& field) { return ResultsDate::LooksLikeDate(field); });
        }
    }
    // A lone record of words, no date and not six numbers, is a header over nothing.
    const bool words = std::none_of(first.fields.begin(), first.fields.end(),
                                    [](const std::string& field) { return ResultsDate::LooksLikeDate(field); })
                       && std::count_if(first.fields.begin(), first.fields.end(), [](const std::string& field) {
                              // find_first_not_of finds nothing in an empty string either, so
                              // without the first test an empty field would count as a number.
                              return !field.empty() && field.find_first_not_of("0123456789") == std::string::npos;
                          }) < 6;
    if (sample.empty() && words)
        return tableFault("the file holds no draws, only a header line");
    for (const auto& row : sample)
        layout.fieldCount = std::max(layout.fieldCount, static_cast<int>(row.fields.size()));
    // The width comes from the draw rows when there are any, because a header may be wider or
    // narrower than they are.
    if (sample.empty())
        layout.fieldCount = static_cast<int>(first.fields.size());
    return layout;
}

// The rows of the file, in the order of their draws, or the first fault. The file is
// read a record at a time and a row kept only once its date is known to be new in the
// file, so no input holds more rows in memory than a history has draws.
std::optional<std::vector<ResultsRow>> Rows(std::string_view text, const ImportOptions& options, ImportPlan& plan,
                                            Fault& fault)
{
    ResultsTable table(text);
    const std::optional<Layout> layout = FindLayout(table, options, plan, fault);
    if (!layout)
        return std::nullopt;
    plan.columns = layout->columns;
    plan.fieldCount = layout->fieldCount;
    table.Rewind();
    ResultsRecord record;
    if (layout->header)
        table.Next(record);
    const ResultsColumns used = layout->columns.value_or(ResultsColumns{0, 1, {1, 2, 3, 4, 5, 6}, -1});
    // Stands in when no column of dates was found: the numbers are taken from fields 1 to 6,
    // counted from 0.
    std::optional<DateOrder> order = options.dateOrder;
    bool orderSettled = options.dateOrder != DateOrder::Unstated;
    std::vector<ResultsRow> rows;
    // For each possible draw index the line that gave it, 0 while none has. ResultsDate::Read
    // keeps the index below this size.
    std::vector<int> lineOfDraw(DrawHistory::kMaxTotalDraws, 0);
    // The row of a record, or its fault.
    const auto read = [&](const ResultsRecord& record) -> std::optional<ResultsRow> {
        // Without columns the row is read from its first field on, so a date that does
        // not read is named before the count of the fields after it.
        if (!layout->columns && record.fields.size() > 1 && !ResultsDate::LooksLikeDate(record.fields.front())) {
            // The field is no date in any form, so the order passed here has no effect; the call
            // is made for its message.
            fault = {record.line, ResultsDate::Read(record.fields.front(), DateOrder::DayFirst).problem};
            return std::nullopt;
        }
        // This must come before the date and the numbers are taken out, since they are fetched by
        // column number.
        if (std::string problem = FieldCountFault(record, layout->columns); !problem.empty()) {
            fault = {record.line, std::move(problem)};
            return std::nullopt;
        }
        const std::string dateField = ResultsLayout::DateText(record, used);
        if (!orderSettled && ResultsDate::Evidence(dateField) != SlashedEvidence::NotSlashed) {
            if (!(order = SettledOrder(text, layout->header, used, fault)))
                return std::nullopt;
            // Set even if the order came back Unstated, so that the file is not read through again
            // for each further slashed date.
            orderSettled = true;
        }
        const DateReading date = ResultsDate::Read(dateField, *order);
        if (date.outcome != DateOutcome::Draw) {
            fault = {record.line, date.problem,
                     date.outcome == DateOutcome::OrderUnsettled ? Unsettled::DateOrder : Unsettled::Nothing};
            return std::nullopt;
        }
        ResultsRow row{record.line, date.index, {}};
        if (std::string problem = NumbersFault(record, used, row.numbers); !problem.empty()) {
            fault = {record.line, std::move(problem)};
            return std::nullopt;
        }
        // A second row for a draw is refused even with the same numbers. The line is noted only
        // once the whole row has been read, so a faulty row does not claim its draw.
        int& seen = lineOfDraw[static_cast<std::size_t>(date.index)];
        if (seen > 0) {
            fault = {record.line, "the draw of " + ResultsDate::Words(date.index) + " is given twice, on lines "
                                      + std::to_string(seen) + " and " + std::to_string(record.line)};
            return std::nullopt;
        }
        seen = record.line;
        return row;
    };
    // Lines that do not look like draws are left out once no draw follows them; the
    // first of them, where a draw follows, is read as a row and its fault named.
    ResultsRecord notDraw;
    int notDraws = 0;
    while (table.Next(record)) {
        if (notDraws > 0) {
            if (!ResultsLayout::LooksLikeDrawRow(record)) {
                ++notDraws;
                continue;
            }
            // A draw follows the lines set aside, so they were not a closing note. Reading the
            // first of them again puts its own fault, not that of a later line, into `fault`.
            if (!read(notDraw))
                return std::nullopt;
            notDraws = 0;
        }
        const std::optional<ResultsRow> row = read(record);
        if (!row) {
            // A record that looks like a draw but does not read is an error in the data and ends
            // the import; others are set aside until it is known whether a draw follows. `fault`
            // stays filled meanwhile, but Plan looks at it only when no rows come back.
            if (ResultsLayout::LooksLikeDrawRow(record))
                return std::nullopt;
            notDraw = std::move(record);
            notDraws = 1;
            continue;
        }
        // Taken before the sort, so the preview shows the rows in the order of the file.
        if (plan.preview.size() < ImportPlan::kPreviewRows)
            plan.preview.push_back(*row);
        rows.push_back(*row);
    }
    // With no draw read at all, the lines set aside are not a closing note either, and the first
    // one's fault says more than an empty result would.
    if (notDraws > 0 && rows.empty() && !read(notDraw))
        return std::nullopt;
    plan.header = layout->header;
    plan.linesBefore = table.LinesLeftOutBefore();
    plan.linesAfter = notDraws;
    // Next also ends the loop when the table hits a fault, so rows read up to that point must not
    // pass for the whole file. The plan's counts are filled in first so that a refusal can still
    // show them.
    if (!table.Problem().text.empty()) {
        fault = {table.Problem().line, table.Problem().text};
        return std::nullopt;
    }
    // Plan needs ascending draws to detect gaps, and a file may well list the newest first. The
    // duplicates are gone, so there are no ties.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return rows;
}

} // namespace

std::string ResultsImport::Count(int count)
{
    const std::string digits = std::to_string(count);
    std::string text;
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes wherever the digits left are a multiple of three: 1234567 becomes
        // "1,234,567". The test for '-' keeps -123456 from becoming "-,123,456".
        if (at > 0 && digits[at - 1] != '-' && (digits.size() - at) % 3 == 0)
            text += ',';
        text += digits[at];
    }
    return text;
}

// `held` is indexed by draw, its first entry being draw 0. The caller must check the outcome
// before using `merged`, which is left empty unless the plan is Ready.
ImportPlan ResultsImport::Plan(std::string_view text, std::span<const DrawNumbers> held, const ImportOptions& options)
{
    const ResultsTextReading decoded = ResultsText::Decode(text);
    if (!decoded.problem.empty())
        return Refused({0, decoded.problem});
    Fault fault;
    ImportPlan plan;
    const std::optional<std::vector<ResultsRow>> rows = Rows(decoded.Text(), options, plan, fault);
    // A refused plan keeps what was read before the fault, for the user to see where it lies.
    const auto refused = [&plan](const Fault& why) {
        // Starts from a fresh plan, so counts, conflicts and half-merged draws do not leak into a
        // refusal. It empties plan.preview, which is fine because each use returns at once.
        ImportPlan kept = Refused(why);
        kept.columns = plan.columns;
        kept.fieldCount = plan.fieldCount;
        kept.header = plan.header;
        kept.linesBefore = plan.linesBefore;
        kept.linesAfter = plan.linesAfter;
        kept.preview = std::move(plan.preview);
        return kept;
    };
    if (!rows)
        return refused(fault);
    plan.rows = static_cast<int>(rows->size());
    // Starts as a copy of the held draws and grows by one per new row, so its size is also the
    // index of the next draw it lacks.
    plan.merged.assign(held.begin(), held.end());
    const int heldCount = static_cast<int>(held.size());
    for (const auto& row : *rows) {
        if (row.index < heldCount) {
            const DrawNumbers& numbers = held[static_cast<std::size_t>(row.index)];
            if (numbers == row.numbers) {
                ++plan.held;
                continue;
            }
            // Recorded under every rule, so the user sees the differences even when they are
            // replaced or the held numbers are kept.
            plan.conflicts.push_back({row.line, row.index, numbers, row.numbers});
            if (options.conflicts == ConflictRule::Replace) {
                plan.merged[static_cast<std::size_t>(row.index)] = row.numbers;
                ++plan.replaced;
            }
            continue;
        }
        const int expected = static_cast<int>(plan.merged.size());
        // With 100 draws held, the first new row must be index 100, the next 101. A history has no
        // place for a missing draw, so a later index refuses the whole file.
        if (row.index != expected)
            return refused(
                {row.line, GapFault(expected, heldCount, row.index, rows->front().index, rows->back().index)});
        plan.merged.push_back(row.numbers);
        plan.newest = row.index;
        ++plan.added;
    }
    if (plan.merged.size() < static_cast<std::size_t>(DrawHistory::kMinTotalDraws))
        return refused({0, "the history would hold " + std::to_string(plan.merged.size())
                               + " draws; a history needs at least " + std::to_string(DrawHistory::kMinTotalDraws)});
    plan.outcome = (plan.conflicts.empty() || options.conflicts != ConflictRule::Refuse) ? ImportOutcome::Ready
                                                                                         : ImportOutcome::Conflicting;
    // Conflicts still await a decision, so no merged history is handed out that could be stored by
    // mistake. The counts and the list of conflicts remain for Summary.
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
    // A Ready plan with conflicts but none replaced has kept the held numbers; a Conflicting one
    // gets a bare colon, as nothing has been decided.
    if (plan.replaced > 0)
        text += ", replaced by the file's numbers:";
    else
        text += plan.outcome == ImportOutcome::Ready ? ", the held numbers kept:" : ":";
    // `listed` limits how many conflicts are spelled out; the rest are summed up in one closing
    // line, so a file full of differences keeps the message short.
    for (std::size_t at = 0; at < plan.conflicts.size() && at < listed; ++at) {
        const ImportConflict& conflict = plan.conflicts[at];
        text += "\n  line " + std::to_string(conflict.line) + ", " + ResultsDate::Words(conflict.index) + ": "
                + TicketText::Written(conflict.file) + " in the file, " + TicketText::Written(conflict.held) + " held";
    }
    if (plan.conflicts.size() > listed)
        text += "\n  and " + Count(static_cast<int>(plan.conflicts.size() - listed)) + " more";
    return text;
}

// Empty when no columns were found. Otherwise it describes them and mentions lines left out, for
// example "; 2 lines before the header and 1 after the draws left out".
std::string ResultsImport::ColumnsTaken(const ImportPlan& plan)
{
    if (!plan.columns)
        return {};
    std::string text = ResultsLayout::Description(*plan.columns, plan.fieldCount);
    const auto lines = [](int count) { return Count(count) + (count == 1 ? " line" : " lines"); };
    const std::string before = plan.header ? " before the header" : " before the draws";
    if (plan.linesBefore > 0 && plan.linesAfter > 0)
        text +=
            "; " + lines(plan.linesBefore) + before + " and " + Count(plan.linesAfter) + " after the draws left out";
    else if (plan.linesBefore > 0)
        text += "; " + lines(plan.linesBefore) + before + " left out";
    else if (plan.linesAfter > 0)
        text += "; " + lines(plan.linesAfter) + " after the draws left out";
    return text;
}
