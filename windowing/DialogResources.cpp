/*
 * Holds the About box and the help dialogs as one table of positioned controls and finds the
 * dialog that belongs to a menu command. BuildDialogs writes out the rows, using Text and OkButton
 * for the controls that recur. DialogResources builds the table on its first call and hands out
 * that same copy from then on, and DialogForCommand searches it. Since the table is never changed
 * after it is built, pointers to its rows stay good until the program's static objects are
 * destroyed.
 */
#include "windowing/DialogResources.h"

#include "windowing/CommandNumbers.h"

#include <algorithm>

namespace {

// Makes one left-hand building block of the help dialogs: a plain text in a fixed rectangle. The
// arguments are position first, then size, so Text(6, 3, 157, 18, ...) starts at x 6, y 3 and is
// 157 wide and 18 high. Nothing here measures the text or moves its neighbours: a longer wording
// may need a greater height, and then the controls below it and the dialog's own height have to be
// adjusted by hand.
DialogControl Text(int x, int y, int width, int height, const char* text)
{
    // Texts share kDialogStaticId, so that id cannot tell one text of a dialog from another. The
    // callers pass string literals, which live as long as the program; a pointer to a temporary
    // buffer would be a different matter for a table kept this long.
    return {DialogControlKind::Text, kDialogStaticId, {x, y, width, height}, text};
}

// Every help dialog ends with the same 40 x 18 OK button.
DialogControl OkButton(int x, int y)
{
    // Only the position varies, and each row works it out for its own width. DIALOG_1 is 182 wide
    // and puts the button at x 71: 71 + 40 leaves 71 on the right, so it is centred. A dialog that
    // changes its width needs a new x here. The About box does not use this helper and writes out
    // its own button of the same size.
    return {DialogControlKind::PushButton, kDialogOkId, {x, y, 40, 18}, "OK"};
}

// Each command may stand in one row only, because the search stops at the first match. Views with
// a date selector have three rows: DIALOG_5 for the main menu, DIALOG_5A for the selector and
// DIALOG_5B for the sub-view. Long texts are split into adjacent literals, which the language
// joins without a space, so each piece but the last must end with one. The wording repeats facts
// kept elsewhere, such as the steps of 100, 200, 500 and 1000 draws or the six time periods, and
// has to be changed along with them.
std::vector<DialogResource> BuildDialogs()
{
    // Each dialog opens with one line of its name, command, title and rectangle: a table.
    // clang-format off
    return {
        {"ABOUT", CommandId::About, "About ", {89, 14, 141, 145},
         {{DialogControlKind::CentredText, 102, {19, 15, 103, 9}, "Velmora  'Lotto 6/44' Analyzer"},
          {DialogControlKind::CentredText, 103, {20, 64, 100, 10}, "for MS-Windows 3.0 and Up"},
          {DialogControlKind::Icon, kDialogStaticId, {62, 40, 16, 16}, ""},
          {DialogControlKind::PushButton, kDialogOkId, {50, 121, 40, 18}, "OK"},
          {DialogControlKind::Frame, kDialogStaticId, {10, 8, 120, 106}, ""}},
         DialogFont::System},
        {"DIALOG_1", CommandId::HelpFrequencyAnalyzer, "Frequency Analyses Help", {70, 14, 182, 37},
         {Text(6, 3, 157, 18, "Analyze how many Times Numbers were drawn during Indicated Period of Time."),
          OkButton(71, 20)}},
        {"DIALOG_2", CommandId::HelpRegressionAnalyzer, "Regression Analyses Help", {22, 14, 274, 149},
         {Text(6, 3, 264, 9, "Analyze Frequency and Regression of Drawings during Indicated Period of Time."),
          Text(6, 16, 254, 18, "Colored Text show Regression Factor, Correlation Coefficient, and Frequency "
                               "(Expected Frequency in Brackets) of Drawing for Indicated Number."),
          Text(6, 35, 167, 9, "Each Color is attributed to a Particular Time-Period."),
          Text(6, 45, 259, 18, "Positive Regression Factor means Increasing the Number Drawing Frequency "
                               "during Tested Time-Period, Negative means Decreasing."),
          Text(6, 64, 265, 27, "Correlation Coefficient indicates how Closely the Line of Regression is "
                               "Related to Actual Increasing or Decreasing of Drawing Frequency. In Brackets "
                               "Correlation Coefficient shown in Percents. The Best Possible Correlation = 1 "
                               "or -1 (100 %)."),
          Text(6, 92, 244, 18, "Graphic Representation of Regression for Particular Time-Period is shown on "
                               "Graph as a Colored Line. Vertical Lines show Actual Drawings."),
          Text(6, 113, 250, 18, "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                                "Pop-Up 'Number to Test' Menu."),
          OkButton(117, 129)}},
        {"DIALOG_3", CommandId::HelpConjunctionAnalyzer, "Conjunction Analyses Help", {68, 14, 182, 62},
         {Text(6, 3, 177, 18, "Analyze how many Times Numbers were drawn with Particular Number during "
                              "Indicated Period of Time."),
          Text(6, 25, 164, 24, "Select Number to test by Clicking the Left Mouse Button over the Number or "
                               "Vertical Line on Graph for that Number."),
          OkButton(70, 45)}},
        {"DIALOG_4", CommandId::HelpOverdueChart, "'OVERDUE' Chart Analyses Help", {67, 14, 186, 81},
         {Text(6, 3, 172, 26, "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near "
                              "Future, if there is a Tendency for the Frequencies to become 'Equal'."),
          Text(6, 35, 180, 28, "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often "
                               "Recently, and 10 meaning very 'COLD' Number, 'OVERDUE' for Drawing(?)."),
          OkButton(73, 62)}},
        {"DIALOG_5", CommandId::HelpFrequencyChart, "Frequency Chart Help", {67, 14, 187, 54},
         {Text(6, 3, 175, 18, "Analyze Number of Times Numbers were drawn from Wednesday March 8, 1995 to "
                              "Selected Date."),
          Text(6, 26, 185, 9, "First select End-Date for the Chart, then View the Chart."),
          OkButton(73, 36)}},
        {"DIALOG_5A", CommandId::HelpFrequencyChartSelector, "Frequency Chart - Select Date Help", {65, 14, 191, 150},
         {Text(6, 3, 172, 18, "Analyze Number of Times Numbers were drawn from Wednesday March 8, 1995 to "
                              "Selected Date."),
          Text(6, 23, 118, 9, "First select End-Date for the Chart."),
          Text(6, 35, 53, 9, "To select Date:"),
          Text(12, 47, 169, 27, "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or "
                                "1000 Draws Back or Forward, or/and"),
          Text(12, 73, 178, 36, "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                                "Back, 1 Draw Ahead,8 Draws Ahead, to First Entered Draw (Wednesday March 8, "
                                "1995), or to Last Entered Draw."),
          Text(6, 115, 169, 18, "When Date is selected click on 'View Chart' Button to View the Chart."),
          OkButton(75, 131)}},
        {"DIALOG_5B", CommandId::HelpFrequencyChartView, "Frequency Chart Help", {86, 14, 149, 48},
         {Text(6, 3, 137, 27, "Analyze Number of Times Numbers were drawn from Wednesday March 8, 1995 to "
                              "Selected Date."),
          OkButton(54, 29)}},
        {"DIALOG_6", CommandId::HelpPatterns, "'PATTERNS' Analyses Help", {63, 14, 197, 87},
         {Text(6, 3, 187, 9, "Analyze 'Patterns' composed from Past Two Year Draws."),
          Text(6, 17, 189, 27, "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are "
                               "each in One Row of Magenta Lines. Indicated Number is Highlighted with Yellow "
                               "Color."),
          Text(6, 49, 184, 18, "To change Indicated Number click the Left Mouse Button over the Row or Draw of "
                               "Interest."),
          OkButton(78, 67)}},
        {"DIALOG_7", CommandId::HelpDataEntry, "Enter New or Change Old Data Help", {95, 14, 132, 74},
         {Text(6, 3, 116, 18, "Entering Numbers of New Draw or Changing Number(s) of Old Data."),
          Text(6, 25, 123, 27, "First Select Date for Input, then Enter New or Change Old Number(s), and "
                               "Finally Save the Input."),
          OkButton(46, 54)}},
        {"DIALOG_7A", CommandId::HelpEntrySelector, "Enter New or Change Old Data - Select Date Help",
         {57, 14, 207, 112},
         {Text(6, 3, 198, 9, "Enter New or Change Old Number(s) (up to 208 Draws Back)."),
          Text(6, 16, 102, 9, "First select Date for Changes."),
          Text(17, 29, 58, 9, "To select Date:"),
          Text(17, 42, 177, 27, "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                                "Back, 1 Draw Ahead, 8 Draws Ahead, or to Last Entered Draw."),
          Text(6, 74, 192, 18, "When Date is selected click on 'Enter/Change Data' Button to do the Input."),
          OkButton(83, 92)}},
        {"DIALOG_7B", CommandId::HelpDataEntryView, "Enter New or Change Old Data Help", {18, 14, 280, 123},
         {Text(6, 3, 181, 9, "Enter New or Change Old Numbers for Selected Date."),
          Text(6, 17, 271, 18, "New Numbers: to enter Number click Left Mouse Button over Number. Selected "
                               "Number will be inside Red Rectangle."),
          Text(6, 38, 262, 27, "Old Numbers: to change Regular Number First deselect Unwanted Number by "
                               "clicking Left Mouse Button over the Number. Red Rectangle should disappear. "
                               "Select New Number by Clicking Left Mouse Button over Desired Number."),
          Text(6, 62, 260, 9, "Selected Number will be Inside a Red Rectangle."),
          Text(6, 74, 265, 27, "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' "
                               "appears. Now, save New Input by Clicking 'Save New Data and Exit' (top) "
                               "Button. To abandon Entering just Click 'Exit without Saving' Button."),
          OkButton(120, 103)}},
        {"DIALOG_8", CommandId::HelpTrendGraph, "Archives and Trend Graph Help", {86, 14, 149, 63},
         {Text(6, 3, 143, 18, "Analyze Frequency Trend Graph of Number Drawing from Selected Date."),
          Text(6, 24, 140, 18, "First select Start-Date for Graph, then View the Graph."),
          OkButton(54, 42)}},
        {"DIALOG_8A", CommandId::HelpTrendSelector, "Archives and Trend Graph - Select Date Help",
         {65, 14, 190, 149},
         {Text(6, 3, 170, 18, "Analyze Frequency Trend of Numbers Drawing from Selected Date."),
          Text(6, 27, 122, 9, "First select Start-Date for the Graph."),
          Text(6, 39, 57, 9, "To select Date:"),
          Text(10, 49, 165, 27, "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or "
                                "1000 Draws Back or Forward, or/and"),
          Text(10, 74, 176, 36, "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws "
                                "Back, 1 Draw Ahead, 8 Draws Ahead, to First Entered Draw (Wednesday March 8, "
                                "1995), or to the Last Entered Draw."),
          Text(6, 112, 167, 18, "When Date is Selected click on 'View Graph' Button to View the Graph."),
          OkButton(75, 130)}},
        {"DIALOG_8B", CommandId::HelpTrendGraphView, "Trend Graph Help", {76, 14, 169, 101},
         {Text(6, 3, 141, 17, "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."),
          Text(6, 25, 164, 27, "When Red Line goes Up, it means the Frequency of Drawing a Particular Number "
                               "was Increasing, when it goes Down, Frequency was Decreasing."),
          Text(6, 55, 128, 27, "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                               "Pop-Up 'Number to Test' Menu."),
          OkButton(64, 81)}},
        {"DIALOG_9", CommandId::HelpSkippingHabit, "Skipping Habit Table Help", {61, 14, 199, 116},
         {Text(6, 4, 185, 18, "Analyze Skipping Habit of Drawing of Particular Number during Indicated Period "
                              "of Time."),
          Text(6, 27, 175, 9, "Select Time-Period from 'Time-Period' Pop-Up Menu."),
          Text(6, 40, 71, 9, "Possible Selections:"),
          Text(81, 40, 57, 9, "1. Past 2 Years"),
          Text(142, 40, 56, 9, "2. Past Year"),
          Text(15, 52, 59, 9, "3. Past 6 Months"),
          Text(81, 52, 58, 9, "4. Past 3 Months"),
          Text(142, 52, 56, 9, "5. Past 6 Weeks"),
          Text(15, 64, 123, 9, "6. Since Wednesday March 8, 1995."),
          Text(6, 77, 180, 18, "To select Number for Testing use: Up/Dn Buttons, or choose a Number from "
                               "Pop-Up 'Number to Test' Menu."),
          OkButton(79, 96)}},
        {"DIALOG_0", CommandId::HelpRandomGenerator, "Random Number Generator Help", {79, 14, 163, 61},
         {Text(6, 3, 129, 9, "Generate a Set of 6 Random Numbers."),
          Text(6, 16, 155, 18, "To generate New Set of Random Numbers click on 'Generate New Random Numbers' "
                               "Button."),
          OkButton(61, 38)}},
    };
    // clang-format on
}

} // namespace

// Gives access to the whole table in the order of the rows above, the About box first. The
// reference is to shared, read-only data; a caller that wants to alter a dialog has to copy it.
const std::vector<DialogResource>& DialogResources()
{
    // A static local is built when control first gets here, so code that runs during the start-up
    // of other static objects can already use the table. The language also guarantees a single
    // construction if several threads arrive together. Being const, the vector never reallocates,
    // which keeps the addresses of its rows fixed.
    static const std::vector<DialogResource> dialogs = BuildDialogs();
    return dialogs;
}

// The result points into the shared table: the caller must not delete it, and has to test it for
// nullptr, since not every CommandId has a dialog.
const DialogResource* DialogForCommand(CommandId command)
{
    // The reference is essential: plain `auto` would copy the vector, and the returned pointer
    // would dangle as soon as this function ended.
    const auto& dialogs = DialogResources();
    // The rows are not sorted by command number: DIALOG_5A with 1131 stands before DIALOG_6 with
    // 114. A binary search would therefore miss rows, so the table is walked from the front.
    // HelpTrendSelector, for example, passes thirteen rows before it matches DIALOG_8A. With so
    // few rows the walk costs little.
    const auto found = std::find_if(dialogs.begin(), dialogs.end(),
                                    [command](const DialogResource& dialog) { return dialog.command == command; });
    // The end test must come first, as the end iterator may not be dereferenced. CM_ENTRY_SAVE,
    // the internal save command, has no row and gives nullptr; About gives the address of the
    // first row.
    return found == dialogs.end() ? nullptr : &*found;
}
