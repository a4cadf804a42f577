/*
 * Drives the calendar panel that picks a draw, in the three views that open it, and checks where
 * the choice lands and what gets drawn. A test opens a view with a button, often places the choice
 * in the shared state by hand, sends one more control and then reads back the state and the
 * recorded canvas calls. What a press draws at once is read from windows.direct, which is cleared
 * beforehand so that older output can't satisfy a check, while the painting of an opened window is
 * read from windows.paint. The opener has to come before a start set by hand, because opening a
 * view chooses a start of its own.
 */
#include "history/DrawCalendar.h"
#include "support/FakeWindowSystem.h"
#include "windowing/CommandNumbers.h"
#include "windowing/ViewCodes.h"
#include "windowing/ViewWindow.h"

#include <gtest/gtest.h>

namespace {

// A control of the selector: a push button or a menu command.
struct Control {
    // Decides which of the two fields below counts; the other one just keeps a filler value that
    // Use never reads.
    enum class Kind { None, Button, Menu } kind;
    ButtonId button = ButtonId::ExitView;
    CommandId command = CommandId::About;
};
constexpr Control Button(ButtonId id)
{
    return {Control::Kind::Button, id};
}
// The aggregate is filled in declaration order, so a filler button must be given to reach the
// command field.
constexpr Control Menu(CommandId command)
{
    return {Control::Kind::Menu, ButtonId::ExitView, command};
}
// Use does nothing for this one, so a case with it checks that the position set by hand is left as
// it was.
constexpr Control kNoControl{Control::Kind::None};

// The panel widens its date line to 50 and its month heading to 30 characters,
// one space at both ends at a time.
std::string Widened(std::string text, std::size_t width)
{
    // Blanks are added in pairs, so a text of odd length ends one over an even width: 23
    // characters become 49 after 13 rounds, still below 50, and 51 after the 14th. The expected
    // text needs that extra blank to match what the panel draws.
    while (text.size() < width) {
        text.insert(0, 1, ' ');
        text += ' ';
    }
    return text;
}

void Use(TestApplication& test, Control control)
{
    if (control.kind == Control::Kind::Button)
        test.application->PressButton(control.button);
    else if (control.kind == Control::Kind::Menu)
        test.application->ChooseMenuItem(control.command);
}

// One move in an archive selector; start and expected are draw indices from 0 to 216.
struct ArchiveCase {
    const char* name;
    ButtonId opener;
    int start;
    Control control;
    int expected;
};

// A move that would leave 0..216 stops at the end it ran into instead of being refused. Going 8
// back takes 9 to 1, 8 to 0 and 7 also to 0; going 8 ahead takes 208 to 216 and 209, which would
// give 217, also to 216.
TEST(DateSelector, ArchiveSelectorsClampAtBothEnds)
{
    const Control back1 = Button(ButtonId::OneDrawBack), ahead1 = Button(ButtonId::OneDrawAhead);
    const Control back8 = Button(ButtonId::EightDrawsBack), ahead8 = Button(ButtonId::EightDrawsAhead);
    // The argument of the go commands is an index and not a distance: 0, 1, 2 and 3 stand for 100,
    // 200, 500 and 1000 draws.
    const ArchiveCase cases[] = {
        {"view 8 at 0, 1 back", ButtonId::ArchivesAndTrend, 0, back1, 0},
        {"view 8 at 0, 8 back", ButtonId::ArchivesAndTrend, 0, back8, 0},
        {"view 8 at 0, back 100", ButtonId::ArchivesAndTrend, 0, Menu(GoBackCommand(0)), 0},
        {"view 8 at 0, back 1000", ButtonId::ArchivesAndTrend, 0, Menu(GoBackCommand(3)), 0},
        {"view 5 at 216, 1 ahead", ButtonId::FrequencyChart, 216, ahead1, 216},
        {"view 5 at 215, 1 ahead", ButtonId::FrequencyChart, 215, ahead1, 216},
        {"view 5 at 7, 8 back", ButtonId::FrequencyChart, 7, back8, 0},
        {"view 5 at 8, 8 back", ButtonId::FrequencyChart, 8, back8, 0},
        {"view 5 at 9, 8 back", ButtonId::FrequencyChart, 9, back8, 1},
        {"view 5, 8 ahead from 208", ButtonId::FrequencyChart, 208, ahead8, 216},
        {"view 5, 8 ahead from 209", ButtonId::FrequencyChart, 209, ahead8, 216},
        {"view 8, 8 ahead from 208", ButtonId::ArchivesAndTrend, 208, ahead8, 216},
        {"view 8, 8 ahead from 209", ButtonId::ArchivesAndTrend, 209, ahead8, 216},
        {"view 5, forward 100 from 116", ButtonId::FrequencyChart, 116, Menu(GoForwardCommand(0)), 216},
        {"view 8, forward 100 from 116", ButtonId::ArchivesAndTrend, 116, Menu(GoForwardCommand(0)), 216},
        {"view 8, forward 100 from 0", ButtonId::ArchivesAndTrend, 0, Menu(GoForwardCommand(0)), 100},
        {"view 8, forward 200 from 16", ButtonId::ArchivesAndTrend, 16, Menu(GoForwardCommand(1)), 216},
        {"view 8, back 100 from 99", ButtonId::ArchivesAndTrend, 99, Menu(GoBackCommand(0)), 0},
        {"view 5, back 100 from 216", ButtonId::FrequencyChart, 216, Menu(GoBackCommand(0)), 116},
        {"view 5, back 200 from 216", ButtonId::FrequencyChart, 216, Menu(GoBackCommand(1)), 16},
        {"view 5, forward 500 from 0", ButtonId::FrequencyChart, 0, Menu(GoForwardCommand(2)), 216},
        {"view 5, forward 1000 from 0", ButtonId::FrequencyChart, 0, Menu(GoForwardCommand(3)), 216},
        {"view 5, first draw", ButtonId::FrequencyChart, 120, Button(ButtonId::FirstDraw), 0},
        {"view 8, last draw", ButtonId::ArchivesAndTrend, 3, Button(ButtonId::LastDraw), 216},
    };
    for (const auto& c : cases) {
        // A new application for each case keeps the choice of one case out of the next.
        TestApplication test;
        test.application->PressButton(c.opener);
        // Set only after the press above, which would otherwise overwrite it with the view's own
        // start.
        test.State().SelectedDraw = c.start;
        test.windows.direct.Clear();
        Use(test, c.control);
        EXPECT_EQ(test.State().SelectedDraw, c.expected) << c.name;
        // The panel is redrawn at once, also when the choice did not move.
        EXPECT_TRUE(test.windows.direct.HasText(320, 96, Widened(DrawDateText(c.expected), 50), Colour::Yellow))
            << c.name;
    }
}

// Slots run from 1 to 209. Slot 208 is the newest recorded draw and 209 the draw still to come.
struct EntryCase {
    const char* name;
    int startSlot;
    Control control;
    int expectedSlot;
};

// The entry selector stops at slots 1 and 209, so 8 ahead from 202 gives 209 and not 210, and 8
// back from 8 gives 1 and not 0. LastDraw means the last recorded draw here, which is why it leads
// from 209 back to 208.
TEST(DateSelector, EntrySelectorMovesOverRecentRowsAndTheNextDraw)
{
    const EntryCase cases[] = {
        {"opens on row 208", 208, kNoControl, 208},
        {"1 ahead from 208 reaches the next draw", 208, Button(ButtonId::OneDrawAhead), 209},
        {"1 ahead from 209 stays", 209, Button(ButtonId::OneDrawAhead), 209},
        {"1 back from 1 stays", 1, Button(ButtonId::OneDrawBack), 1},
        {"8 ahead from 201", 201, Button(ButtonId::EightDrawsAhead), 209},
        {"8 ahead from 202", 202, Button(ButtonId::EightDrawsAhead), 209},
        {"8 ahead from 200", 200, Button(ButtonId::EightDrawsAhead), 208},
        {"8 back from 9", 9, Button(ButtonId::EightDrawsBack), 1},
        {"8 back from 8", 8, Button(ButtonId::EightDrawsBack), 1},
        {"last entered draw from 209", 209, Button(ButtonId::LastDraw), 208},
        {"the menus hold no go items", 100, Menu(GoForwardCommand(0)), 100},
    };
    for (const auto& c : cases) {
        TestApplication test;
        test.application->PressButton(ButtonId::EnterData);
        test.State().EntrySlot = c.startSlot;
        // A slot and its draw index always lie 8 apart (217 - 209): slot 1 is draw 9, slot 208 is
        // draw 216 and slot 209 is draw 217. Both values are set here so that the control starts
        // from a matching pair.
        test.State().SelectedDraw = 217 - 209 + c.startSlot;
        Use(test, c.control);
        EXPECT_EQ(test.State().EntrySlot, c.expectedSlot) << c.name;
        // Checked besides the slot, since a move that changed just one of the two would leave them
        // pointing at different draws.
        EXPECT_EQ(test.State().SelectedDraw, 217 - 209 + c.expectedSlot) << c.name;
    }
}

// One step ahead from the opening slot 208 leads to draw 217, which has a date but no numbers yet,
// so its six places show 0.
TEST(DateSelector, EntrySelectorShowsTheNextDrawWithEmptyPlaces)
{
    TestApplication test;
    test.application->PressButton(ButtonId::EnterData);
    test.windows.direct.Clear();
    test.application->PressButton(ButtonId::OneDrawAhead);
    EXPECT_EQ(test.State().EntrySlot, 209);
    EXPECT_EQ(test.State().SelectedDraw, 217);
    const RecordingCanvas& panel = test.windows.direct;
    // The date has 23 characters, so with 14 blanks on both sides the line is 51 long, as Widened
    // would make it.
    EXPECT_TRUE(panel.HasText(320, 96, std::string(14, ' ') + "Saturday April  5, 1997" + std::string(14, ' '),
                              Colour::Yellow));
    for (int place = 1; place <= 6; ++place)
        EXPECT_TRUE(panel.HasText(48 * place + 294, 168, "  0 ", Colour::Blue)) << "place " << place;
}

// Slot 8 less 8 would be 0, so the move stops at slot 1, which is draw 9. With two draws a week
// from Wednesday March 8, 1995 as draw 0, draw 9 falls on Saturday April 8.
TEST(DateSelector, EightBackReachesTheOldestRow)
{
    TestApplication test;
    test.application->PressButton(ButtonId::EnterData);
    test.State().EntrySlot = 8;
    test.State().SelectedDraw = 16;
    test.windows.direct.Clear();
    test.application->PressButton(ButtonId::EightDrawsBack);
    EXPECT_EQ(test.State().SelectedDraw, 9);
    EXPECT_TRUE(test.windows.direct.HasText(
        320, 96, std::string(14, ' ') + "Saturday April  8, 1995" + std::string(14, ' '), Colour::Yellow));
}

// The frequency chart and the data entry open on the newest recorded draw, the archive view on the
// oldest.
TEST(DateSelector, OpensAtItsStartPosition)
{
    struct Case {
        ButtonId opener;
        int selected;
        const char* date;
    };
    for (const Case& c : {Case{ButtonId::FrequencyChart, 216, "Wednesday April  2, 1997"},
                          Case{ButtonId::ArchivesAndTrend, 0, "Wednesday March  8, 1995"},
                          Case{ButtonId::EnterData, 216, "Wednesday April  2, 1997"}}) {
        TestApplication test;
        test.application->PressButton(c.opener);
        EXPECT_EQ(test.State().SelectedDraw, c.selected) << c.opener;
        bool found = false;
        // Searches within the text, because the date is drawn with blanks around it.
        for (const auto& call : test.windows.paint.TextsAt(320, 96))
            found = found || call.text.find(c.date) != std::string::npos;
        EXPECT_TRUE(found) << c.opener;
    }
    TestApplication test;
    test.application->PressButton(ButtonId::EnterData);
    EXPECT_EQ(test.State().EntrySlot, 208);
}

// The selector opens on draw 216, so one step back chooses draw 215. The panel draws all 42 cells
// (6 weeks of 7 days) again, which also removes the frame and the day numbers left from April.
TEST(DateSelector, PanelFramesExactlyTheChosenDayAndWipesTheOthers)
{
    TestApplication test;
    test.application->PressButton(ButtonId::FrequencyChart);
    test.windows.direct.Clear();
    test.application->PressButton(ButtonId::OneDrawBack);
    const RecordingCanvas& panel = test.windows.direct;
    int red = 0;
    int grey = 0;
    for (const auto& frame : panel.CallsOf(CanvasCall::Kind::Frame)) {
        red += frame.colour == Colour::Red;
        grey += frame.colour == Colour::LightGrey;
    }
    // One red and 41 grey frames account for every cell, so neither a second mark nor a skipped
    // cell would pass.
    EXPECT_EQ(red, 1);
    EXPECT_EQ(grey, 41);
    // Saturday March 29, 1997: week row 5, column 7.
    EXPECT_TRUE(std::any_of(panel.Calls().begin(), panel.Calls().end(), [](const CanvasCall& call) {
        return Describe(call) == "frame (265,235)-(294,260) width 3 red";
    }));
    // The heading has 11 characters and grows in pairs to 31, one over the width of 30.
    EXPECT_TRUE(panel.HasText(82, 24, std::string(10, ' ') + "March  1997" + std::string(10, ' '), Colour::Black));
    // Row 1 of March 1997 holds only the 1, in the Saturday column.
    EXPECT_TRUE(panel.HasText(268, 96, "  1 ", Colour::Black));
    // Cells without a day must still be written with blanks, or the previous month's numbers would
    // stay visible in them.
    for (int column = 1; column <= 6; ++column)
        EXPECT_TRUE(panel.HasText(40 * column - 12, 96, "     ", Colour::Black)) << column;
    // The first and the sixth number of the draw, at x = 48 * place + 294.
    EXPECT_TRUE(panel.HasText(342, 168, "  4 ", Colour::Blue));
    EXPECT_TRUE(panel.HasText(582, 168, " 44 ", Colour::Blue));
}

// While the chart is open over the selector, controls sent to the selector must not move the
// choice, draw or open another window. Closing the chart makes its menu items usable again.
TEST(DateSelector, NavigationIsInertWhileASubViewIsOpen)
{
    TestApplication test;
    test.application->PressButton(ButtonId::FrequencyChart);
    test.application->PressButton(ButtonId::OpenSubView);
    ASSERT_EQ(test.application->ViewState(), ViewCode::FrequencyChart);
    // PressButton acts on the top window, which is the chart now, so the selector is reached as
    // the chart's owner and given the commands directly.
    ViewWindow& selector = *test.application->TopWindow().Owner();
    test.windows.direct.Clear();
    for (ButtonId control :
         {ButtonId::OneDrawBack, ButtonId::EightDrawsBack, ButtonId::FirstDraw, ButtonId::OpenSubView})
        selector.Execute(NumberOf(control));
    for (CommandId command : {GoBackCommand(0), GoForwardCommand(3)})
        selector.Execute(NumberOf(command));
    EXPECT_EQ(test.State().SelectedDraw, 216);
    EXPECT_TRUE(test.windows.direct.Calls().empty());
    // Still three windows, so the OpenSubView sent above didn't open a second chart.
    EXPECT_EQ(test.application->OpenWindowCount(), 3);
    for (CommandId command : {GoBackCommand(0), GoBackCommand(3), GoForwardCommand(0), GoForwardCommand(3),
                              CommandId::HelpFrequencyChartSelector})
        EXPECT_FALSE(selector.IsMenuItemEnabled(command)) << command;
    test.application->PressButton(ButtonId::LeaveSubView);
    EXPECT_EQ(test.application->ViewState(), ViewCode::FrequencyChartSelector);
    EXPECT_TRUE(selector.IsMenuItemEnabled(GoBackCommand(0)));
    EXPECT_EQ(test.State().SelectedDraw, 216);
}

// The parts of the panel that don't depend on the chosen day are alike in the three views; the
// hint and its x position are what differ.
TEST(DateSelector, StaticPanelHasItsFramesRulesBoxesAndHint)
{
    struct Case {
        ButtonId opener;
        int hintX;
        const char* hint;
    };
    for (const Case& c : {Case{ButtonId::FrequencyChart, 330, "Select End-Date for the Chart using Calendar"},
                          Case{ButtonId::EnterData, 350, "Please use Calendar to Select the Date"},
                          Case{ButtonId::ArchivesAndTrend, 324, "Select Start-Date for the Graph using Calendar"}}) {
        TestApplication test;
        test.application->PressButton(c.opener);
        const RecordingCanvas& paint = test.windows.paint;
        EXPECT_TRUE(paint.HasText(c.hintX, 276, c.hint, Colour::Navy)) << c.hint;
        EXPECT_TRUE(paint.HasText(340, 60, "Velmora 'Lotto 6/44' Numbers Drawn on:", Colour::Navy));
        EXPECT_TRUE(paint.HasText(27, 60, "Sun", Colour::Yellow));
        EXPECT_TRUE(paint.HasText(267, 60, "Sat", Colour::Yellow));
        EXPECT_TRUE(paint.HasLine(21, 302, 300, 302, LineStyle::Solid, 2, Colour::Blue));
        EXPECT_TRUE(paint.HasLine(260, 50, 260, 300, LineStyle::Solid, 2, Colour::Blue));
        EXPECT_TRUE(paint.HasLine(20, 14, 20, 301, LineStyle::Solid, 2, Colour::Blue));
        // The outer frame has to be the first call, so that whatever follows is drawn on top of
        // it.
        EXPECT_EQ(Describe(paint.Calls()[0]), "frame (1,1)-(636,438) width 3 red");
        // Frames are counted from 0 in drawing order; number 8 surrounds the sixth number, whose
        // text starts at (582,168).
        EXPECT_EQ(Describe(paint.CallsOf(CanvasCall::Kind::Frame)[8]), "frame (576,158)-(611,194) width 3 magenta");
    }
}

} // namespace
