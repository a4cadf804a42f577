#pragma once

#include <cstdint>

// Which window is on top (ViewState): 0 = only the main window, 1..10 the views the
// main window opens, 11..13 the sub-views of the date selectors 5, 8 and 7.
enum class ViewCode : std::uint8_t {
    MainOnly = 0,
    FrequencyAnalyzer = 1,
    RegressionAnalyzer = 2,
    ConjunctionAnalyzer = 3,
    OverdueChart = 4,
    FrequencyChartSelector = 5,
    Patterns = 6,
    EntrySelector = 7,
    TrendGraphSelector = 8,
    SkippingHabit = 9,
    RandomGenerator = 10,
    FrequencyChart = 11,
    TrendGraph = 12,
    DataEntry = 13,
};

// How many codes there are, 0..kViewCodes - 1: one window kind each.
constexpr int kViewCodes = 14;
