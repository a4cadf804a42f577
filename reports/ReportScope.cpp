#include "reports/ReportScope.h"

#include "history/DrawHistory.h"
#include "history/PeriodTables.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 7> kPeriodNames = {"", "2-years", "1-year", "6-months", "3-months", "6-weeks", "all"};
constexpr std::array<std::string_view, 7> kPeriodWords = {"",          "Past 2 Years",  "Past Year",          "Past 6 Months",
                                                          "Past 3 Months", "Past 6 Weeks", "Since March 8, 1995"};

} // namespace

ReportScope ReportScope::OfNewest(const DrawHistory& history, int draws)
{
    ReportScope scope;
    scope.lastDraw = history.TotalDraws() - 1;
    scope.firstDraw = history.TotalDraws() - draws;
    return scope;
}

ReportScope ReportScope::OfPeriod(const DrawHistory& history, int period)
{
    ReportScope scope = OfNewest(history, period == kLastPeriod ? history.TotalDraws() : PeriodDraws[static_cast<std::size_t>(period)]);
    scope.period = period;
    return scope;
}

std::string_view ReportScope::PeriodNameOf(int period)
{
    return kPeriodNames[static_cast<std::size_t>(period)];
}

std::string_view ReportScope::PeriodWordsOf(int period)
{
    return kPeriodWords[static_cast<std::size_t>(period)];
}

std::span<const std::string_view> ReportScope::PeriodNames(int lastPeriod)
{
    return std::span(kPeriodNames).subspan(1, static_cast<std::size_t>(lastPeriod));
}
