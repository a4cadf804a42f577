/*
 * Holds one shared table that ties a dialog's command to its texts and to a place in the menus
 * where it can be chosen. A test can loop over the rows and open each dialog from a window that
 * offers it, instead of repeating the list. The rows are written by hand, so a new dialog is
 * covered once it has a row here.
 */
#pragma once

#include "windowing/CommandNumbers.h"
#include "windowing/ViewCodes.h"

#include <vector>

// Every dialog: its command, its resource name and caption, a window that offers it and
// that window's menu.
struct DialogCase {
    CommandId command;
    const char* name;
    // Not unique: DIALOG_5 and DIALOG_5B share a caption, as do DIALOG_7 and DIALOG_7B. The
    // command or the resource name tells such rows apart.
    const char* caption;
    ViewCode window; // a window whose menu offers the command
    const char* menu;
};

// Returns a reference to the table itself, so callers can loop over it without a copy.
inline const std::vector<DialogCase>& DialogCases()
{
    // Built on the first call. As a static in an inline function it is one table for all sources
    // that include the header.
    static const std::vector<DialogCase> cases = {
        {CommandId::About, "ABOUT", "About ", ViewCode::MainOnly, "menum"},
        {CommandId::HelpFrequencyAnalyzer, "DIALOG_1", "Frequency Analyses Help", ViewCode::FrequencyAnalyzer, "menu1"},
        {CommandId::HelpRegressionAnalyzer, "DIALOG_2", "Regression Analyses Help", ViewCode::RegressionAnalyzer,
         "menu2"},
        {CommandId::HelpConjunctionAnalyzer, "DIALOG_3", "Conjunction Analyses Help", ViewCode::ConjunctionAnalyzer,
         "menu3"},
        {CommandId::HelpOverdueChart, "DIALOG_4", "'OVERDUE' Chart Analyses Help", ViewCode::OverdueChart, "menu4"},
        {CommandId::HelpFrequencyChart, "DIALOG_5", "Frequency Chart Help", ViewCode::MainOnly, "menum"},
        {CommandId::HelpFrequencyChartSelector, "DIALOG_5A", "Frequency Chart - Select Date Help",
         ViewCode::FrequencyChartSelector, "menu5"},
        {CommandId::HelpFrequencyChartView, "DIALOG_5B", "Frequency Chart Help", ViewCode::FrequencyChart, "menu_1"},
        {CommandId::HelpPatterns, "DIALOG_6", "'PATTERNS' Analyses Help", ViewCode::Patterns, "menu6"},
        {CommandId::HelpDataEntry, "DIALOG_7", "Enter New or Change Old Data Help", ViewCode::MainOnly, "menum"},
        {CommandId::HelpEntrySelector, "DIALOG_7A", "Enter New or Change Old Data - Select Date Help",
         ViewCode::EntrySelector, "menu7"},
        {CommandId::HelpDataEntryView, "DIALOG_7B", "Enter New or Change Old Data Help", ViewCode::DataEntry, "menu_3"},
        {CommandId::HelpTrendGraph, "DIALOG_8", "Archives and Trend Graph Help", ViewCode::MainOnly, "menum"},
        {CommandId::HelpTrendSelector, "DIALOG_8A", "Archives and Trend Graph - Select Date Help",
         ViewCode::TrendGraphSelector, "menu8"},
        {CommandId::HelpTrendGraphView, "DIALOG_8B", "Trend Graph Help", ViewCode::TrendGraph, "menu_2"},
        {CommandId::HelpSkippingHabit, "DIALOG_9", "Skipping Habit Table Help", ViewCode::SkippingHabit, "menu9"},
        {CommandId::HelpRandomGenerator, "DIALOG_0", "Random Number Generator Help", ViewCode::RandomGenerator,
         "menu0"},
    };
    return cases;
}
