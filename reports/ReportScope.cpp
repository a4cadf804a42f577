/*
 * Builds report scopes by counting back from the newest draw, and looks up period names in the
 * table behind PeriodNumbered.
 */
#include "reports/ReportScope.h"

#include "history/DrawHistory.h"
#include "history/Period.h"

ReportScope ReportScope::OfNewest(const DrawHistory& history, int draws)
{
    ReportScope scope;
    scope.lastDraw = history.TotalDraws() - 1;
    // Both ends are included: of 300 draws, the newest 12 are 288 to 299.
    scope.firstDraw = history.TotalDraws() - draws;
    return scope;
}

ReportScope ReportScope::OfPeriod(const DrawHistory& history, int period)
{
    const PeriodFacts& facts = PeriodNumbered(period);
    ReportScope scope = OfNewest(history, facts.IsWholeHistory() ? history.TotalDraws() : facts.draws);
    // Set afterwards, since OfNewest leaves the period at 0.
    scope.period = period;
    return scope;
}

std::string_view ReportScope::PeriodNameOf(int period)
{
    // The number is checked before the lookup, so 0 gives an empty name.
    return IsPeriodNumber(period) ? PeriodNumbered(period).option : std::string_view();
}

std::string_view ReportScope::PeriodWordsOf(int period)
{
    return IsPeriodNumber(period) ? PeriodNumbered(period).words : std::string_view();
}
