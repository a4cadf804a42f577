// Any bytes either import into a valid history that keeps every held draw it does
// not name, or are refused with a reason; nothing in between.

#include "history/DrawHistory.h"
#include "history/ResultsImport.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first call and kept for the later ones; it is const, so an input can't change
    // the history the next input meets.
    static const DrawHistory held = DrawHistory::BuiltIn();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ImportOptions options;
    // The input's length picks the options, so nine consecutive sizes cover all nine pairs. Size 5
    // gives Replace (5 % 3 = 2) and DayFirst (5 / 3 = 1).
    constexpr ConflictRule kRules[] = {ConflictRule::Refuse, ConflictRule::KeepHeld, ConflictRule::Replace};
    options.conflicts = kRules[size % 3];
    constexpr DateOrder kOrders[] = {DateOrder::Unstated, DateOrder::DayFirst, DateOrder::MonthFirst};
    options.dateOrder = kOrders[(size / 3) % 3];
    const ImportPlan plan = ResultsImport::Plan(text, held.DrawArchive(), options);
    if (ResultsImport::Summary(plan).empty())
        std::abort();
    switch (plan.outcome) {
    case ImportOutcome::Refused:
        if (plan.problem.empty() || plan.line < 0 || !plan.merged.empty())
            std::abort();
        return 0;
    // A plan may stop on conflicts only under Refuse; the other two rules have to settle them.
    case ImportOutcome::Conflicting:
        if (plan.conflicts.empty() || !plan.merged.empty() || options.conflicts != ConflictRule::Refuse)
            std::abort();
        return 0;
    case ImportOutcome::Ready: break;
    }
    const auto archive = held.DrawArchive();
    // Holds the merged size to the held draws plus the added ones, so a lost or doubled draw
    // shows.
    if (plan.merged.size() != archive.size() + static_cast<std::size_t>(plan.added)
        || plan.merged.size() > DrawHistory::kMaxTotalDraws)
        std::abort();
    std::size_t changed = 0;
    for (std::size_t index = 0; index < plan.merged.size(); ++index) {
        if (!IsValidDraw(plan.merged[index]))
            std::abort();
        // Draws past the held archive are additions, not changes.
        if (index < archive.size() && plan.merged[index] != archive[index])
            ++changed;
    }
    // Each row must be counted once, as held, added or conflicting.
    if (changed != static_cast<std::size_t>(plan.replaced)
        || plan.held + plan.added + static_cast<int>(plan.conflicts.size()) != plan.rows)
        std::abort();
    return 0;
}
