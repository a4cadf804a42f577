#pragma once

// ViewState codes: which view is open. 0 = only the main window; 11..13 are the
// sub-views of the date selectors 5, 8 and 7.
namespace ViewCode {
constexpr int MainOnly = 0;
constexpr int FrequencyAnalyzer = 1;
constexpr int RegressionAnalyzer = 2;
constexpr int ConjunctionAnalyzer = 3;
constexpr int OverdueChart = 4;
constexpr int FrequencyChartSelector = 5;
constexpr int Patterns = 6;
constexpr int EntrySelector = 7;
constexpr int TrendGraphSelector = 8;
constexpr int SkippingHabit = 9;
constexpr int RandomGenerator = 10;
constexpr int FrequencyChart = 11;
constexpr int TrendGraph = 12;
constexpr int DataEntry = 13;
constexpr int LastTopView = 10;
} // namespace ViewCode
