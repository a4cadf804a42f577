/*
 * Sends keys, clicks and menu events to the real frame and checks the view, shared state, picture,
 * clipboard or file they lead to. KeyFrame sends each key where the keyboard would and ends typed
 * numbers without waiting; two harnesses built on it add a history store, one whose saves fail and
 * one that writes to a temporary folder. Many tests run a table of cases with a new frame for
 * each, so nothing carries over, and several drive two frames side by side, one by key and one by
 * button or menu, and expect the same result. Views have to be opened before the key is sent, and
 * events are processed before the result is read.
 */
#include "frame/BrowseDrawsWindow.h"
#include "frame/ResultsDrop.h"
#include "frame/ResultsImportDialog.h"
#include "frame/RunningFrame.h"
#include "frame/WindowFigures.h"
#include "frame/WindowKeys.h"
#include "history/HistoryFile.h"
#include "history/ResultsExport.h"
#include "reports/AnalysisReports.h"
#include "reports/ReportFormats.h"
#include "storage/HistoryFileStore.h"
#include "views/DataEntryView.h"
#include "windowing/ViewWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>

#include <optional>
#include <string>
#include <vector>

namespace {

// The real frame with its window active, so its shortcuts work, and its messages recorded.
struct KeyFrame : RunningFrame {
    KeyFrame()
    {
        // Just the title is kept here; the text is dropped, so checks on the messages compare
        // titles.
        frame.SetMessagePresenter(
            [this](MessageKind, const std::string& title, const std::string&) { messages.push_back(title); });
        frame.activateWindow();
        QCoreApplication::processEvents();
    }

    // To the widget with the focus, as the keyboard sends it, else to the frame.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The focus can be nowhere or in another window, such as the browse window; the key then
        // goes to the frame itself.
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr && focus->window() == &frame ? focus : &frame, key, modifiers);
        QCoreApplication::processEvents();
    }

    // Typed digit by digit, then the pause.
    void Type(const char* digits)
    {
        // The key is found by its distance from zero: '7' - '0' is 7, and Qt::Key_0 + 7 is
        // Qt::Key_7. The string must therefore hold digits and nothing else.
        for (const char* digit = digits; *digit != 0; ++digit)
            Press(static_cast<Qt::Key>(Qt::Key_0 + (*digit - '0')));
        // Ends the wait for a second digit at once. Without it a single "7" would still be pending
        // when the test looks at the state.
        frame.Keys().EndPause();
        QCoreApplication::processEvents();
    }

    // Hands the canvas a ready-made event in place of a real right click or Menu key; the reason
    // tells the two apart. The position is given both in the canvas and on the screen, as the
    // event needs both.
    void ContextMenuAt(QContextMenuEvent::Reason reason)
    {
        QContextMenuEvent event(reason, QPoint(100, 100), frame.CanvasWidget()->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(frame.CanvasWidget(), &event);
        QCoreApplication::processEvents();
    }

    // The titles in the order they were presented.
    std::vector<std::string> messages;
};

// The first two openings are events made by the harness, the third is a real key press that the
// frame has to turn into the menu. All three must leave the same entries in shownMenus.
TEST(ContextMenu, RightClickMenuKeyAndShiftF10ShowEveryEntryWithItsShortcut)
{
    KeyFrame running;
    running.ContextMenuAt(QContextMenuEvent::Mouse);
    running.ContextMenuAt(QContextMenuEvent::Keyboard);
    running.Press(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(running.shownMenus.size(), 3u);

    struct Entry {
        const char* text;
        const char* shortcut;
    };
    // The order counts, as the entries are compared by position. An empty shortcut means that the
    // action must have none.
    const Entry expected[] = {{"Import results…", "Ctrl+O"},    {"Export draws…", "Ctrl+E"},
                              {"Browse draws…", "Ctrl+D"},      {"Check numbers…", "Ctrl+K"},
                              {"Statistics…", "Ctrl+T"},        {"Undo last change", "Ctrl+Z"},
                              {"Save picture…", "Ctrl+S"},      {"Copy picture", "Ctrl+C"},
                              {"Copy figures", "Ctrl+Shift+C"}, {"Print…", "Ctrl+P"},
                              {"Help on this window", "F1"},    {"User's guide", ""},
                              {"Close window", "Esc"},          {"Quit", "Ctrl+Q"}};
    for (const auto& shown : running.shownMenus) {
        // The loop below reads expected at the positions of shown, so the sizes must agree first.
        ASSERT_EQ(shown.size(), std::size(expected));
        for (std::size_t index = 0; index < shown.size(); ++index)
            EXPECT_EQ(shown[index].text, expected[index].text);
    }
    for (const Entry& entry : expected) {
        QAction* action = running.frame.ContextMenus().Action(entry.text);
        // The pointer is used on the next line, so a missing entry has to end the test here.
        ASSERT_NE(action, nullptr) << entry.text;
        EXPECT_EQ(action->shortcut().toString().toStdString(), entry.shortcut) << entry.text;
    }
    // Esc, the first shortcut, was checked in the loop. value(1) gives an empty sequence if there
    // is no second one, so a missing Ctrl+W fails the comparison instead of reading past the end.
    EXPECT_EQ(running.frame.ContextMenus().Action("Close window")->shortcuts().value(1).toString().toStdString(),
              "Ctrl+W");
}

// Each window is reached by its buttons, then its menu is opened once and the disabled entries are
// collected.
TEST(ContextMenu, EntriesAWindowHasNoUseForAreGreyed)
{
    struct Case {
        const char* name;
        std::vector<ButtonId> opening;
        std::vector<std::string> greyed;
    };
    // No buttons means the main window. The trend graph takes two clicks, first its date selector
    // and then the view opened from it, and the menu is that of the window reached last.
    const Case cases[] = {
        {"MainWindow", {}, {"Copy figures", "Close window"}},
        {"FrequencyAnalyzer", {ButtonId::FrequencyAnalyses}, {}},
        {"Patterns", {ButtonId::Patterns}, {"Copy figures"}},
        {"EntrySelector", {ButtonId::EnterData}, {"Copy figures"}},
        {"TrendGraph", {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView}, {}},
    };
    for (const Case& testCase : cases) {
        KeyFrame running;
        for (ButtonId button : testCase.opening)
            running.Click(button);
        running.ContextMenuAt(QContextMenuEvent::Mouse);
        ASSERT_EQ(running.shownMenus.size(), 1u) << testCase.name;
        // Collected in menu order and compared as a whole, so an entry greyed by mistake fails the
        // case just as one left enabled does.
        std::vector<std::string> greyed;
        for (const auto& entry : running.shownMenus[0]) {
            if (!entry.enabled)
                greyed.push_back(entry.text);
        }
        EXPECT_EQ(greyed, testCase.greyed) << testCase.name;
    }
}

// What a key does in a window: the window on top afterwards, and the tested number or
// the chosen draw where the key changes them.
TEST(WindowKeys, EachKeyActsInTheWindowsItBelongsToAndIsInertElsewhere)
{
    struct Case {
        const char* name;
        std::vector<ButtonId> opening;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        ViewCode after;
        // The help dialog the key must open; none: no dialog may open.
        std::optional<CommandId> dialog;
    };
    // The opening clicks run in order before the key. Esc goes back one window, not all the way:
    // from the chart opened by FrequencyChart and OpenSubView it lands on the selector, while from
    // a view opened directly it lands in the main window. Enter is tried both where it opens
    // something and where it must do nothing.
    const Case cases[] = {
        {"EscClosesAView", {ButtonId::FrequencyAnalyses}, Qt::Key_Escape, Qt::NoModifier, ViewCode::MainOnly, {}},
        {"CtrlWClosesAView", {ButtonId::OverdueChart}, Qt::Key_W, Qt::ControlModifier, ViewCode::MainOnly, {}},
        {"EscLeavesASubView",
         {ButtonId::FrequencyChart, ButtonId::OpenSubView},
         Qt::Key_Escape,
         Qt::NoModifier,
         ViewCode::FrequencyChartSelector,
         {}},
        {"EscLeavesTheDataEntryUnsaved",
         {ButtonId::EnterData, ButtonId::OpenSubView},
         Qt::Key_Escape,
         Qt::NoModifier,
         ViewCode::EntrySelector,
         {}},
        {"EscInTheMainWindowDoesNothing", {}, Qt::Key_Escape, Qt::NoModifier, ViewCode::MainOnly, {}},
        {"F1InAViewOpensItsHelp",
         {ButtonId::SkippingHabit},
         Qt::Key_F1,
         Qt::NoModifier,
         ViewCode::SkippingHabit,
         CommandId::HelpSkippingHabit},
        {"F1InASubViewOpensItsHelp",
         {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView},
         Qt::Key_F1,
         Qt::NoModifier,
         ViewCode::TrendGraph,
         CommandId::HelpTrendGraphView},
        {"F1InTheMainWindowOpensNoDialogButTheGuide", {}, Qt::Key_F1, Qt::NoModifier, ViewCode::MainOnly, {}},
        {"EnterInADateSelectorOpensItsView",
         {ButtonId::FrequencyChart},
         Qt::Key_Return,
         Qt::NoModifier,
         ViewCode::FrequencyChart,
         {}},
        {"EnterInAChartDoesNothing",
         {ButtonId::FrequencyAnalyses},
         Qt::Key_Return,
         Qt::NoModifier,
         ViewCode::FrequencyAnalyzer,
         {}},
    };
    for (const Case& testCase : cases) {
        KeyFrame running;
        for (ButtonId button : testCase.opening)
            running.Click(button);
        running.Press(testCase.key, testCase.modifiers);
        EXPECT_EQ(running.ViewState(), testCase.after) << testCase.name;
        // The whole list is compared, so a second dialog, or the help of another window, fails
        // too.
        if (testCase.dialog)
            EXPECT_EQ(running.dialogs, std::vector<CommandId>{*testCase.dialog}) << testCase.name;
        else
            EXPECT_TRUE(running.dialogs.empty()) << testCase.name;
        // None of these keys may close the program, which matters most for Esc in the main window,
        // where no view is left to close.
        EXPECT_TRUE(running.frame.isVisible()) << testCase.name;
    }
}

// Tried with no window, one view and a view inside another, the last being the data entry. No draw
// is committed here, so there is nothing unsaved to ask about.
TEST(WindowKeys, CtrlQQuitsFromAnyWindow)
{
    for (const std::vector<ButtonId>& opening :
         {std::vector<ButtonId>{}, {ButtonId::RandomGenerator}, {ButtonId::EnterData, ButtonId::OpenSubView}}) {
        KeyFrame running;
        for (ButtonId button : opening)
            running.Click(button);
        running.Press(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_FALSE(running.frame.isVisible()) << opening.size() << " windows opened";
    }
}

// A store whose saves fail until told otherwise, as on a full disk.
struct FailingStore final : HistoryStore {
    // Fails with a reason a user could be shown while full is set. Otherwise it notes how many
    // draws the history held, which tells a test whether the draw that could not be saved earlier
    // was in it.
    HistorySaving Save(const DrawHistory& history, std::string_view /*change*/,
                       std::span<const DrawNumbers> /*onto*/) override
    {
        if (full)
            return {SaveOutcome::Failed, "The history file draws.txt cannot be written: No space left on device."};
        saved = history.TotalDraws();
        return {};
    }
    // It keeps no versions, so Restore below has none to bring back and just returns a default
    // result.
    std::vector<HistoryVersion> Versions() const override { return {}; }
    HistorySaving Restore(const HistoryVersion& /*version*/, std::string_view /*change*/,
                          std::span<const DrawNumbers> /*onto*/) override
    {
        return {};
    }
    // Set from the start, so that the first commit of a frame using this store already fails.
    bool full = true;
    // The number of draws at the last save that worked; 0 while none has.
    int saved = 0;
};

// The real frame saving into a store whose saves fail, with a draw a failed save left
// only in memory; the quit question answered in turn as told (stay when no answer is left).
struct UnsavedFrame : KeyFrame {
    // The order matters: the failing store has to be in place before the commit, or the draw would
    // not end up unsaved. The outcome is checked, since the tests built on this frame mean nothing
    // without such a draw.
    UnsavedFrame()
    {
        frame.Application().SetHistoryStore(&store);
        // Answers are taken from the front, one for each question: 0 saves again, 1 quits without
        // saving, and -1, given when the list is empty, stays. Because an empty list stays, a
        // frame that keeps asking after failed saves comes to an end.
        frame.SetQuitAsker([this](const std::string&, const std::string& text, const std::vector<std::string>&) {
            questions.push_back(text);
            const int answer = answers.empty() ? -1 : answers.front();
            if (!answers.empty())
                answers.erase(answers.begin());
            return answer;
        });
        // Plans the six numbers as the draw after the last one. The plan must hold a change, as it
        // is dereferenced below.
        const PlannedChange planned =
            frame.Application().Changes().PlanEntry(DrawHistory::kNextDrawRow, {3, 12, 17, 25, 31, 40});
        EXPECT_EQ(frame.Application().Commit(*planned.change, "not saved").outcome, CommitOutcome::Unsaved);
    }

    FailingStore store;
    // Used up from the front as the questions come; a test fills it before it quits.
    std::vector<int> answers;
    // The text of each question, kept across quit attempts, so the counts in a test add up.
    std::vector<std::string> questions;
};

// Quitting with a draw that a failed save left only in memory asks first: staying,
// saving again, or quitting without it, never losing it without a word.
TEST(WindowKeys, QuittingWithUnsavedDrawsAsksFirst)
{
    UnsavedFrame running;
    // No answer has been set, so the one question is answered with staying.
    running.Press(Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(running.questions.size(), 1u);
    EXPECT_NE(running.questions[0].find("No space left on device"), std::string::npos) << running.questions[0];
    EXPECT_TRUE(running.frame.isVisible()) << "cancelled, the analyzer stays with the draw";

    // One question came before this. The second is answered by saving, which fails, so the third
    // is asked; that save fails as well, so the fourth comes and finds no answer left, which means
    // staying. That makes 4 in all.
    running.answers = {0, 0};
    running.Press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(running.questions.size(), 4u) << "saving again failed twice, so it asked again, then stayed";
    EXPECT_TRUE(running.frame.isVisible());

    // From here on saves work, so one answer is enough to save and quit.
    running.store.full = false;
    running.answers = {0};
    running.Press(Qt::Key_Q, Qt::ControlModifier);
    // The count includes the added draw: 217 draws before it and 218 with it. A save of the
    // history without that draw would give 217.
    EXPECT_EQ(running.store.saved, 218) << "saved again, with the draw";
    EXPECT_FALSE(running.frame.isVisible());
}

// The window's own close button goes the same way as Ctrl+Q.
TEST(WindowKeys, QuittingWithoutSavingIsAChoice)
{
    UnsavedFrame running;
    // The answer for quitting without saving. The store is still full, so the window could not
    // close by way of a save.
    running.answers = {1};
    running.frame.close();
    EXPECT_EQ(running.questions.size(), 1u);
    EXPECT_FALSE(running.frame.isVisible());
}

// Two frames are brought to the same position; one gets the key, the other a click on the button
// the key stands for, and both must end alike. No expected position is written down, so the test
// does not depend on the dates in the history.
TEST(WindowKeys, ArrowsPagesHomeAndEndMoveTheDateSelectorsAsTheirButtons)
{
    struct Case {
        const char* name;
        ButtonId selector;
        Qt::Key key;
        std::optional<ButtonId> button; // the button the key stands for; none: inert
    };
    const Case cases[] = {
        {"LeftOneBack", ButtonId::FrequencyChart, Qt::Key_Left, ButtonId::OneDrawBack},
        {"UpOneBack", ButtonId::ArchivesAndTrend, Qt::Key_Up, ButtonId::OneDrawBack},
        {"RightOneAhead", ButtonId::ArchivesAndTrend, Qt::Key_Right, ButtonId::OneDrawAhead},
        {"DownOneAhead", ButtonId::FrequencyChart, Qt::Key_Down, ButtonId::OneDrawAhead},
        {"PageUpEightBack", ButtonId::FrequencyChart, Qt::Key_PageUp, ButtonId::EightDrawsBack},
        {"PageDownEightAhead", ButtonId::ArchivesAndTrend, Qt::Key_PageDown, ButtonId::EightDrawsAhead},
        {"HomeFirst", ButtonId::FrequencyChart, Qt::Key_Home, ButtonId::FirstDraw},
        {"EndLast", ButtonId::ArchivesAndTrend, Qt::Key_End, ButtonId::LastDraw},
        {"EntryPageUp", ButtonId::EnterData, Qt::Key_PageUp, ButtonId::EightDrawsBack},
        {"EntryLeft", ButtonId::EnterData, Qt::Key_Left, ButtonId::OneDrawBack},
        {"EntryHasNoFirstDrawButton", ButtonId::EnterData, Qt::Key_Home, std::nullopt},
    };
    for (const Case& testCase : cases) {
        KeyFrame byKey;
        KeyFrame byButton;
        for (KeyFrame* running : {&byKey, &byButton}) {
            running->Click(testCase.selector);
            // From the middle of the history, so every move shows.
            running->Click(ButtonId::EightDrawsAhead);
            // Back twice after one step ahead, so there is room for moves in both directions.
            running->Click(ButtonId::EightDrawsBack);
            running->Click(ButtonId::EightDrawsBack);
        }
        byKey.Press(testCase.key);
        // With no button the second frame stays where it is, so equal frames mean that the key
        // moved nothing.
        if (testCase.button)
            byButton.Click(*testCase.button);
        // The chosen draw and the entry slot are both compared, as the table holds the selector of
        // the data entry as well as those of the charts.
        EXPECT_EQ(byKey.State().SelectedDraw, byButton.State().SelectedDraw) << testCase.name;
        EXPECT_EQ(byKey.State().EntrySlot, byButton.State().EntrySlot) << testCase.name;
        // The picture is compared too: a key that changed the state without a repaint would pass
        // the checks above.
        EXPECT_EQ(byKey.frame.BackingImage(), byButton.frame.BackingImage()) << testCase.name;
    }
    KeyFrame chart;
    chart.Click(ButtonId::FrequencyAnalyses);
    // A copy, so that the state after the keys can be compared with it.
    const SharedState before = chart.State();
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_Backspace})
        chart.Press(key);
    EXPECT_EQ(chart.State(), before) << "the keys of the date selectors move nothing in a chart";
}

// The tested number starts at 1, so the cases that expect 1 are those where the typing must have
// no effect.
TEST(WindowKeys, TypedNumberChoosesTheNumberToTestWhereAWindowHasOne)
{
    struct Case {
        const char* name;
        std::vector<ButtonId> opening;
        const char* typed;
        int tested; // TestedNumber afterwards; it starts at 1
    };
    // The second digit ends a number, so "1530" is read as 15 and then 30, and 30 stays. "09"
    // gives 9. Numbers run from 1 to 44, so 45 and 0 are dropped and the 1 remains. In windows
    // without a number to test the same "24" that works in the regression changes nothing.
    const Case cases[] = {
        {"RegressionTwoDigits", {ButtonId::RegressionAnalyses}, "24", 24},
        {"RegressionOneDigitThenPause", {ButtonId::RegressionAnalyses}, "7", 7},
        {"SkippingFortyFour", {ButtonId::SkippingHabit}, "44", 44},
        {"TrendGraph", {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView}, "09", 9},
        {"ConjunctionAsAClickOnTheColumn", {ButtonId::ConjunctionAnalyses}, "12", 12},
        {"PatternsAsAClickOnTheRow", {ButtonId::Patterns}, "3", 3},
        {"FortyFiveIsNoNumber", {ButtonId::RegressionAnalyses}, "45", 1},
        {"ZeroIsNoNumber", {ButtonId::SkippingHabit}, "0", 1},
        {"TwoNumbersTheLastCounts", {ButtonId::RegressionAnalyses}, "1530", 30},
        {"FrequencyHasNoNumberToTest", {ButtonId::FrequencyAnalyses}, "24", 1},
        {"MainWindowHasNone", {}, "24", 1},
    };
    for (const Case& testCase : cases) {
        KeyFrame running;
        for (ButtonId button : testCase.opening)
            running.Click(button);
        running.Type(testCase.typed);
        EXPECT_EQ(running.State().TestedNumber, testCase.tested) << testCase.name;
    }
}

// Up and + do what "Number UP" does, Down and - what "Number DOWN" does, in the windows
// that have those buttons; elsewhere they leave the tested number alone.
TEST(WindowKeys, UpPlusDownAndMinusStepTheTestedNumberAsTheNumberButtons)
{
    struct Case {
        const char* name;
        std::vector<ButtonId> opening;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<ButtonId> sameAs; // the button the key presses; none: the number stays
    };
    // Shared by two cases: the trend graph is reached through its date selector.
    const std::vector<ButtonId> trend = {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView};
    // A plus typed with Shift and a minus from the keypad arrive with a modifier and still count
    // as steps, while Shift with Up does not. In the last two windows there are no number buttons,
    // so the keys must leave the number at 20.
    const Case cases[] = {
        {"RegressionUp", {ButtonId::RegressionAnalyses}, Qt::Key_Up, Qt::NoModifier, ButtonId::NumberUp},
        {"RegressionDown", {ButtonId::RegressionAnalyses}, Qt::Key_Down, Qt::NoModifier, ButtonId::NumberDown},
        {"SkippingPlus", {ButtonId::SkippingHabit}, Qt::Key_Plus, Qt::NoModifier, ButtonId::NumberUp},
        {"SkippingShiftedPlus", {ButtonId::SkippingHabit}, Qt::Key_Plus, Qt::ShiftModifier, ButtonId::NumberUp},
        {"SkippingKeypadMinus", {ButtonId::SkippingHabit}, Qt::Key_Minus, Qt::KeypadModifier, ButtonId::NumberDown},
        {"TrendGraphMinus", trend, Qt::Key_Minus, Qt::NoModifier, ButtonId::NumberDown},
        {"TrendGraphUp", trend, Qt::Key_Up, Qt::NoModifier, ButtonId::NumberUp},
        {"ShiftUpIsNoStep", {ButtonId::RegressionAnalyses}, Qt::Key_Up, Qt::ShiftModifier, {}},
        {"ConjunctionHasNoNumberButtons", {ButtonId::ConjunctionAnalyses}, Qt::Key_Up, Qt::NoModifier, {}},
        {"PatternsHaveNone", {ButtonId::Patterns}, Qt::Key_Plus, Qt::NoModifier, {}},
    };
    for (const Case& testCase : cases) {
        KeyFrame byKey;
        KeyFrame byButton;
        for (KeyFrame* running : {&byKey, &byButton}) {
            for (ButtonId button : testCase.opening)
                running->Click(button);
            // Both frames start at 20, well inside 1 to 44, so a step either way has room and is
            // not stopped at an end.
            running->Type("20");
        }
        byKey.Press(testCase.key, testCase.modifiers);
        if (testCase.sameAs)
            byButton.Click(*testCase.sameAs);
        EXPECT_EQ(byKey.State().TestedNumber, byButton.State().TestedNumber) << testCase.name;
        // The key must not leave or change the window either.
        EXPECT_EQ(byKey.ViewState(), byButton.ViewState()) << testCase.name;
        // Equal numbers alone would also pass if neither the key nor the button did anything, so a
        // case with a button must have moved away from 20 as well.
        if (testCase.sameAs) {
            EXPECT_NE(byKey.State().TestedNumber, 20) << testCase.name;
        }
        EXPECT_EQ(byKey.frame.BackingImage(), byButton.frame.BackingImage()) << testCase.name;
    }
}

// Both frames choose 17, one by typing and one by the menu command. The whole state is compared,
// not just the number, so a side effect of one way that the other lacks shows up.
TEST(WindowKeys, TypedNumberIsTheMenuItemItStandsFor)
{
    KeyFrame byKey;
    KeyFrame byMenu;
    for (KeyFrame* running : {&byKey, &byMenu})
        running->Click(ButtonId::SkippingHabit);
    byKey.Type("17");
    byMenu.Choose(NumberCommand(17));
    EXPECT_EQ(byKey.State(), byMenu.State());
    EXPECT_EQ(byKey.frame.BackingImage(), byMenu.frame.BackingImage());
}

// Three ways to end a one-digit number without a second digit: Space, a click and the pause.
TEST(WindowKeys, SpaceEndsANumberAndAClickEndsItToo)
{
    KeyFrame running;
    running.Click(ButtonId::RegressionAnalyses);
    running.Press(Qt::Key_3);
    // Space ends the 3 at once; the harness does not end the pause here, so the key alone must do
    // it.
    running.Press(Qt::Key_Space);
    EXPECT_EQ(running.State().TestedNumber, 3);
    running.Press(Qt::Key_4);
    running.Click(ButtonId::NumberUp); // the pending 4 is chosen first, then the button moves on
    // Had the click left the 4 waiting, this 2 would complete 42. The result 2 shows that the
    // click ended the earlier number.
    running.Press(Qt::Key_2);
    running.frame.Keys().EndPause();
    EXPECT_EQ(running.State().TestedNumber, 2);
}

// The data entry on the next draw, saving into a history file of its own.
struct EntryFrame : KeyFrame {
    // The store is set before the first click, so whatever these tests save goes to the temporary
    // folder. The clicks then open the selector, move on to the draw not yet recorded and open its
    // data entry, in that order.
    EntryFrame()
        : store(QFile::encodeName(folder.path()).toStdString())
    {
        frame.Application().SetHistoryStore(&store);
        Click(ButtonId::EnterData);
        Click(ButtonId::OneDrawAhead); // the next draw, with its places empty
        Click(ButtonId::OpenSubView);
    }

    // Declared before the store, whose constructor reads its path: members are initialised in the
    // order of declaration. The folder and the file in it are removed with the frame.
    QTemporaryDir folder;
    HistoryFileStore store;
};

// The numbers are typed out of order and ended in two ways, by the pause and by Space, to show
// that neither matters to what is saved.
TEST(DataEntryKeys, ADrawTypedAndEnteredLandsInTheHistoryFile)
{
    EntryFrame running;
    ASSERT_EQ(running.ViewState(), ViewCode::DataEntry);
    // Draws are counted from 0, so the total before the entry is also the index of the draw about
    // to be added; with 217 draws the new one has index 217.
    const int next = running.State().history.TotalDraws();
    running.Type("3");
    running.Type("17");
    // Space has to end this 2, or the 4 typed next would make it 24.
    running.Press(Qt::Key_2);
    running.Press(Qt::Key_Space);
    for (const char* typed : {"40", "9", "44"})
        running.Type(typed);
    // Typed as 3, 17, 2, 40, 9, 44, held in ascending order.
    EXPECT_EQ(running.State().EntrySet, (DrawNumbers{2, 3, 9, 17, 40, 44}));
    // With six numbers chosen, Enter saves and goes back to the selector, as the next checks show.
    running.Press(Qt::Key_Return);
    EXPECT_EQ(running.ViewState(), ViewCode::EntrySelector);
    EXPECT_EQ(running.State().history.TotalDraws(), next + 1);
    // The file is read back from the disk, so this checks what was written and not just the
    // history in memory.
    QFile file(QFile::decodeName(running.store.FilePath().c_str()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string saved = file.readAll().toStdString();
    // A line holds the index of the draw, its date and the six numbers in ascending order, with
    // single spaces between the parts. The closing newline is part of the search, so a line with
    // anything after the 44 does not match.
    EXPECT_NE(saved.find(std::to_string(next) + ' ' + HistoryFile::DateField(next) + " 2 3 9 17 40 44\n"),
              std::string::npos)
        << saved;
}

TEST(DataEntryKeys, TypingDoesWhatAClickOnTheCellDoes)
{
    struct Case {
        const char* name;
        std::vector<const char*> typed; // "BS" is Backspace, "RET" Enter
        DrawNumbers expected;
        ViewCode after;
    };
    // Empty places are zeros, and as the set is kept sorted they stand in front: 5 and 30 give {0,
    // 0, 0, 0, 5, 30}. Typing a chosen number again takes it out. Backspace goes by the order of
    // typing: after 5, 30, 12 it removes the 12, though 30 is larger, and a second one removes the
    // 30.
    const Case cases[] = {
        {"AgainTakesItBack", {"5", "5"}, {0, 0, 0, 0, 0, 0}, ViewCode::DataEntry},
        {"BackspaceTakesBackTheLast", {"5", "30", "12", "BS"}, {0, 0, 0, 0, 5, 30}, ViewCode::DataEntry},
        {"BackspaceTwice", {"5", "30", "12", "BS", "BS"}, {0, 0, 0, 0, 0, 5}, ViewCode::DataEntry},
        {"FortyFiveAndZeroAreNoCells", {"45", "0", "7"}, {0, 0, 0, 0, 0, 7}, ViewCode::DataEntry},
        {"ASeventhNumberIsRefused", {"1", "2", "3", "4", "5", "6", "7"}, {1, 2, 3, 4, 5, 6}, ViewCode::DataEntry},
        {"EnterWithFiveChosenSavesNothing", {"1", "2", "3", "4", "5", "RET"}, {0, 1, 2, 3, 4, 5}, ViewCode::DataEntry},
    };
    for (const Case& testCase : cases) {
        EntryFrame running;
        const int total = running.State().history.TotalDraws();
        for (const char* typed : testCase.typed) {
            // Turned into a string for the comparison, as == on two char pointers would compare
            // addresses and not the text.
            if (std::string(typed) == "BS")
                running.Press(Qt::Key_Backspace);
            else if (std::string(typed) == "RET")
                running.Press(Qt::Key_Return);
            else
                running.Type(typed);
        }
        EXPECT_EQ(running.State().EntrySet, testCase.expected) << testCase.name;
        EXPECT_EQ(running.ViewState(), testCase.after) << testCase.name;
        // No case here gets as far as Enter with six numbers, so the history must not grow and no
        // history file may appear, even after the Enter with five.
        EXPECT_EQ(running.State().history.TotalDraws(), total) << testCase.name;
        EXPECT_FALSE(QFile::exists(QFile::decodeName(running.store.FilePath().c_str()))) << testCase.name;
        // The canvas shows what a fresh paint of the same state shows.
        EXPECT_EQ(running.frame.BackingImage().convertToFormat(QImage::Format_RGB32), running.FreshPaint())
            << testCase.name;
    }
}

// A recorded draw is opened and nothing is typed, so there is no last typed number to go by;
// Backspace then takes the highest place.
TEST(DataEntryKeys, BackspaceOnACorrectedDrawTakesBackItsLastPlace)
{
    KeyFrame running;
    running.Click(ButtonId::EnterData);
    running.Click(ButtonId::OpenSubView);
    DrawNumbers expected = running.State().EntrySet;
    // Place 5 is the last of the six. Once emptied, its zero sorts to the front: {1, 2, 3, 4, 5,
    // 6} would become {0, 1, 2, 3, 4, 5}.
    expected[5] = 0;
    std::sort(expected.begin(), expected.end());
    running.Press(Qt::Key_Backspace);
    EXPECT_EQ(running.State().EntrySet, expected);
}

// Where numbers are typed, a Space or Enter that ends no number does only what the keys
// table says, whichever button has the focus: the data entry saves by its button or by
// Enter with six numbers, never by a Space that a focused "Save New Data and Exit" takes.
TEST(DataEntryKeys, ASpaceOrEnterThatEndsNoNumberNeverPressesTheFocusedButton)
{
    struct Case {
        const char* name;
        std::optional<ButtonId> focused; // none: the browse window opens the draw, leaving the focus as it falls
        Qt::Key key;
        ViewCode after;
        // Whether the key must have written the history file and changed the recorded draw.
        bool saved;
    };
    // The two Space cases with a focus set cover both buttons a stray Space could press, the one
    // that saves and the one that leaves. Enter is different: with six numbers it saves, even
    // while the exit button has the focus.
    const Case cases[] = {
        {"SpaceWithSaveFocused", ButtonId::SaveEntry, Qt::Key_Space, ViewCode::DataEntry, false},
        {"SpaceWithExitFocused", ButtonId::LeaveSubView, Qt::Key_Space, ViewCode::DataEntry, false},
        {"SpaceOnADrawTheBrowseWindowOpened", std::nullopt, Qt::Key_Space, ViewCode::DataEntry, false},
        {"EnterWithExitFocusedSaves", ButtonId::LeaveSubView, Qt::Key_Return, ViewCode::EntrySelector, true},
    };
    for (const Case& testCase : cases) {
        KeyFrame running;
        // A new folder for each case, so a history file found at the end was written by that case.
        QTemporaryDir folder;
        HistoryFileStore store(QFile::encodeName(folder.path()).toStdString());
        running.frame.Application().SetHistoryStore(&store);
        // The newest draw opened for correction, one of its numbers taken off by a click.
        if (testCase.focused) {
            running.Click(ButtonId::EnterData);
            running.Click(ButtonId::OpenSubView);
        } else {
            running.Press(Qt::Key_D, Qt::ControlModifier);
            // The browse window may list the draws in any order, so the row of the newest one,
            // whose index is the total less 1, is searched for.
            const std::vector<int> shown = running.frame.Browser().ShownDraws();
            const auto newest = std::find(shown.begin(), shown.end(), running.State().history.TotalDraws() - 1);
            ASSERT_NE(newest, shown.end()) << testCase.name;
            // Takes the position among the shown rows, not the index of the draw, hence the
            // distance from the first.
            running.frame.Browser().EditShownRow(static_cast<int>(newest - shown.begin()));
            QCoreApplication::processEvents();
        }
        ASSERT_EQ(running.ViewState(), ViewCode::DataEntry) << testCase.name;
        const DrawNumbers recorded = running.State().EntrySet;
        // The draw must not hold 27 already: typing a chosen number takes it out, and the
        // correction below would then leave fewer than six.
        ASSERT_EQ(std::count(recorded.begin(), recorded.end(), 27), 0) << testCase.name;
        // A click on a chosen cell takes its number off. Five remain, which leaves one place for
        // the 27.
        running.ClickCanvas(EntryGrid::CentreX(recorded[0]), EntryGrid::CentreY(recorded[0]));
        // Set after the click and before the digits, so the digits too are sent to the focused
        // button and must still reach the entry.
        if (testCase.focused)
            running.frame.Button(*testCase.focused)->setFocus();
        running.Press(Qt::Key_2);
        running.Press(Qt::Key_7); // two digits end the number at once
        // What the entry should hold now: the number taken off is replaced by 27 and the set is
        // sorted again, as the entry keeps it.
        DrawNumbers corrected = recorded;
        corrected[0] = 27;
        std::sort(corrected.begin(), corrected.end());
        ASSERT_EQ(running.State().EntrySet, corrected) << testCase.name;
        running.Press(testCase.key);
        EXPECT_EQ(running.ViewState(), testCase.after) << testCase.name;
        // Checked on the disk as well as by the view: the data entry staying open does not by
        // itself prove that nothing was written.
        EXPECT_EQ(QFile::exists(QFile::decodeName(store.FilePath().c_str())), testCase.saved) << testCase.name;
        // The row of the newest draw, the one being corrected. It has to keep its recorded numbers
        // unless the key saved.
        const DrawNumbers held = running.State().history.RecentDraws()[DrawHistory::kRecentRows];
        EXPECT_EQ(held, testCase.saved ? corrected : recorded) << testCase.name;
    }
}

// The same holds in every window that takes a typed number; elsewhere a Space is the
// focused button's, as on any button.
TEST(WindowKeys, ASpaceAfterATypedNumberStaysInTheWindow)
{
    struct Case {
        const char* name;
        ButtonId opening;
        ViewCode after;
    };
    // The last case is the counterpart: that window takes no typed numbers, so Space presses the
    // focused exit button and leads back to the main window.
    const Case cases[] = {
        {"Regression", ButtonId::RegressionAnalyses, ViewCode::RegressionAnalyzer},
        {"Conjunction", ButtonId::ConjunctionAnalyses, ViewCode::ConjunctionAnalyzer},
        {"Patterns", ButtonId::Patterns, ViewCode::Patterns},
        {"SkippingHabit", ButtonId::SkippingHabit, ViewCode::SkippingHabit},
        {"FrequencyAnalyzerHasNoNumberToType", ButtonId::FrequencyAnalyses, ViewCode::MainOnly},
    };
    for (const Case& testCase : cases) {
        KeyFrame running;
        running.Click(testCase.opening);
        // The exit button is the one whose press would show at once, since it closes the view.
        running.frame.Button(ButtonId::ExitView)->setFocus();
        running.Press(Qt::Key_2);
        // The second digit completes 27, so the Space that follows ends no number and would be
        // free to press the button.
        running.Press(Qt::Key_7);
        running.Press(Qt::Key_Space);
        EXPECT_EQ(running.ViewState(), testCase.after) << testCase.name;
    }
}

TEST(MenuBarKeys, F10AndALoneAltOpenTheFirstMenu)
{
    struct Case {
        const char* name;
        std::vector<ButtonId> opening;
        bool loneAlt;
        const char* menu;
    };
    // Which menu comes first depends on the window, so each case names the title it expects.
    const Case cases[] = {
        {"F10InTheMainWindow", {}, false, "About"},
        {"AltInTheMainWindow", {}, true, "About"},
        {"F10InASelector", {ButtonId::FrequencyChart}, false, "Go Back"},
        {"AltInTheSkippingTable", {ButtonId::SkippingHabit}, true, "Number to Test"},
        {"F10WhereOnlyHelpStands", {ButtonId::FrequencyAnalyses}, false, "Help"},
    };
    for (const Case& testCase : cases) {
        KeyFrame running;
        for (ButtonId button : testCase.opening)
            running.Click(button);
        if (testCase.loneAlt) {
            // Press and release with nothing between them make the lone Alt. The release carries
            // no modifier, since by then the key is up.
            QTest::keyPress(&running.frame, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(&running.frame, Qt::Key_Alt, Qt::NoModifier);
        } else {
            running.Press(Qt::Key_F10);
        }
        QCoreApplication::processEvents();
        // The cast gives null both when no popup is open and when the popup is no menu, so one
        // check covers the two.
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(open, nullptr) << testCase.name;
        EXPECT_EQ(open->title().toStdString(), testCase.menu) << testCase.name;
        // The active popup belongs to the whole application, so a menu left open here would be
        // found by the next case.
        open->close();
        QCoreApplication::processEvents();
    }
    // Alt with another key is no lone Alt.
    KeyFrame running;
    QTest::keyPress(&running.frame, Qt::Key_Alt, Qt::AltModifier);
    // The X comes while Alt is held, so the release that follows must not open a menu.
    QTest::keyClick(&running.frame, Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(&running.frame, Qt::Key_Alt, Qt::NoModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// One copy has to carry two forms of the same report, plain text for an editor and CSV for a
// spreadsheet. Both are compared with reports written here from the same history.
TEST(ContextMenu, CopyFiguresPutsTheWindowsReportOnTheClipboardWithItsCsv)
{
    KeyFrame running;
    running.Click(ButtonId::ConjunctionAnalyses);
    running.Click(ButtonId::PeriodOneYear);
    running.Type("24");
    // Emptied first, so that text left from an earlier copy cannot pass the checks.
    QGuiApplication::clipboard()->clear();
    running.Press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // What `lotto-analyzer report conjunction --period 1-year --number 24` writes.
    ReportTable report = ConjunctionReport(running.State().history, 2, 24);
    // The kind has to be set before the report is written, as the written text opens with it.
    report.scope.kind = "conjunction";
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text().toStdString(), WriteReport(report, ReportFormat::Text));
    // A fixed beginning is checked as well. Comparing with WriteReport alone would not show that
    // the window's own number and period, 24 and one year, are the ones in the heading.
    EXPECT_TRUE(copied->text().startsWith(QStringLiteral("conjunction report, number 24, Past Year (1-year):")))
        << copied->text().toStdString();
    EXPECT_EQ(copied->data(QStringLiteral("text/csv")).toStdString(), WriteReport(report, ReportFormat::Csv));
}

TEST(ContextMenu, ImportResultsHandsTheChosenFileToTheImport)
{
    KeyFrame running;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("results.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A header and one dated draw, which the import is expected to count as "1 new".
    file.write("date,n1,n2,n3,n4,n5,n6\n1997-04-05,1,2,3,4,5,6\n");
    // Closed before the import reads it, so that the buffered line is on the disk.
    file.close();
    std::vector<DrawFiles::FileUse> asked;
    // Stands in for the file dialog: notes what the file is wanted for and answers with the
    // prepared path.
    running.frame.Files().SetFileChooser([&](QWidget*, const DrawFiles::FileQuestion& question) {
        asked.push_back(question.use);
        return QString(path);
    });
    std::vector<std::string> questions;
    // Stands in for running the import dialog. It keeps the text and returns false, which counts
    // as cancelling.
    running.frame.Drop().SetDialogRunner([&](ResultsImportDialog& dialog) {
        questions.push_back(dialog.Text());
        return false;
    });
    const int total = running.State().history.TotalDraws();
    running.Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(asked, std::vector<DrawFiles::FileUse>{DrawFiles::FileUse::Open});
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_NE(questions[0].find("1 new"), std::string::npos) << questions[0];
    EXPECT_EQ(running.State().history.TotalDraws(), total) << "cancelled: nothing imported";
}

// The chooser stands in for the save dialog and notes the path it is offered, while the answer
// comes from the case: a good path, a cancelled dialog, or a folder that does not exist.
TEST(ContextMenu, ExportDrawsWritesTheHistoryAsCsvWhereTheDialogSays)
{
    struct Case {
        const char* name;
        const char* fileName; // empty: the dialog is cancelled
        bool written;
        std::vector<std::string> messages;
    };
    // Cancelling is silent, while a failed write must be told to the user. Neither leaves a file.
    const Case cases[] = {{"Written", "draws.csv", true, {}},
                          {"Cancelled", "", false, {}},
                          {"FolderMissing", "missing/draws.csv", false, {"Draws not exported"}}};
    for (const Case& testCase : cases) {
        KeyFrame running;
        QTemporaryDir folder;
        // An empty path is what a cancelled dialog gives back.
        const QString path =
            *testCase.fileName == 0 ? QString() : folder.filePath(QString::fromLatin1(testCase.fileName));
        QString suggested;
        running.frame.Files().SetFileChooser([&](QWidget*, const DrawFiles::FileQuestion& question) {
            EXPECT_EQ(question.use, DrawFiles::FileUse::Save);
            suggested = question.suggestedPath;
            return QString(path);
        });
        running.Press(Qt::Key_E, Qt::ControlModifier);
        // The suggestion is made before the user answers, so it is checked in the cancelled and
        // failed cases too.
        EXPECT_TRUE(suggested.endsWith(QStringLiteral("/draws.csv"))) << testCase.name << suggested.toStdString();
        // For a cancelled dialog the path is empty and exists() is false, so all three cases can
        // share the next check.
        QFile file(path);
        EXPECT_EQ(file.exists(), testCase.written) << testCase.name;
        if (testCase.written) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Compared in full with the export text of the same history, so a file cut short
            // fails.
            EXPECT_EQ(file.readAll().toStdString(), ResultsExport::Text(running.State().history)) << testCase.name;
        }
        EXPECT_EQ(running.messages, testCase.messages) << testCase.name;
    }
}

} // namespace

namespace {

// A screen reader cannot read a painted canvas, so the frame has to offer its title as the name
// and the figures as text. Both are asked for through Qt's accessibility interface, as such a
// reader would do.
TEST(Accessibility, TheCanvasIsNamedByTheCaptionAndDescribedByTheFigures)
{
    struct Case {
        const char* name;
        std::vector<ButtonId> opening;
        // The number to test to choose from the menu once the view is open; none: the view is left
        // as it opened.
        std::optional<CommandId> number;
    };
    const Case cases[] = {
        {"MainWindowHasNoFigures", {}, {}},
        {"Frequency", {ButtonId::FrequencyAnalyses, ButtonId::PeriodThreeMonths}, {}},
        {"Skipping", {ButtonId::SkippingHabit}, NumberCommand(30)},
        {"FrequencyChart", {ButtonId::FrequencyChart, ButtonId::OpenSubView}, {}},
    };
    for (const Case& testCase : cases) {
        KeyFrame running;
        for (ButtonId button : testCase.opening)
            running.Click(button);
        if (testCase.number)
            running.Choose(*testCase.number);
        QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(running.frame.CanvasWidget());
        ASSERT_NE(canvas, nullptr) << testCase.name;
        EXPECT_EQ(canvas->text(QAccessible::Name), running.frame.windowTitle()) << testCase.name;
        // Compared with the text for the state as it is now, so a description left over from the
        // view before the last click or menu choice fails.
        EXPECT_EQ(canvas->text(QAccessible::Description).toStdString(),
                  WindowFigures::Text(running.frame.Application()))
            << testCase.name;
        // The check above would also pass if both texts were empty. This one demands that the
        // description is empty in the main window and filled in the others.
        EXPECT_EQ(canvas->text(QAccessible::Description).isEmpty(), testCase.opening.empty()) << testCase.name;
    }
    KeyFrame running;
    running.Click(ButtonId::FrequencyAnalyses);
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(running.frame.Button(ButtonId::PeriodOneYear));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(QAccessible::Name).toStdString(), "1 Year");
}

} // namespace

namespace {

// After the menus have been used and left, the window must get its keys back, which the number
// typed at the end proves.
TEST(MenuBarKeys, ArrowsMoveThroughTheMenusAndEscLeavesTheKeysToTheWindow)
{
    KeyFrame running;
    running.Click(ButtonId::SkippingHabit);
    running.Press(Qt::Key_F10);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    QTest::keyClick(open, Qt::Key_Right);
    QCoreApplication::processEvents();
    // Right closes one menu and opens its neighbour, so the active popup has to be looked up
    // again.
    open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->title().toStdString(), "Time Period");
    QTest::keyClick(open, Qt::Key_Escape);
    QCoreApplication::processEvents();
    // A popup may or may not be left after the first Esc. It is closed if there is one, and the
    // Esc after it goes to the menu bar itself.
    if (QWidget* still = QApplication::activePopupWidget())
        QTest::keyClick(still, Qt::Key_Escape);
    QTest::keyClick(running.frame.menuBar(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Would be lost if the menu bar still took the keys.
    running.Type("21");
    EXPECT_EQ(running.State().TestedNumber, 21);
}

} // namespace

namespace {

// The browse window can be asked for before it is shown, so the test first makes sure that it
// starts hidden; otherwise the check after the key would prove nothing.
TEST(ContextMenu, CtrlDOpensTheBrowseWindowOnTheHistory)
{
    KeyFrame running;
    EXPECT_FALSE(running.frame.Browser().isVisible());
    running.Press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(running.frame.Browser().isVisible());
    // One row for each draw: the window opens on the whole history, with nothing filtered out.
    EXPECT_EQ(running.frame.Browser().ShownDraws().size(),
              static_cast<std::size_t>(running.State().history.TotalDraws()));
}

} // namespace

namespace {

// Run for both ways into the menu bar, F10 and the lone Alt, as either could leave a highlight
// behind.
TEST(MenuBarKeys, TheMenuBarLooksAsBeforeOnceTheKeysLeaveIt)
{
    for (const bool loneAlt : {false, true}) {
        KeyFrame running;
        running.Click(ButtonId::SkippingHabit);
        // Taken before any key reaches the menu bar; the picture at the end must match it exactly.
        const QImage before = running.frame.menuBar()->grab().toImage();
        if (loneAlt) {
            QTest::keyPress(&running.frame, Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(&running.frame, Qt::Key_Alt, Qt::NoModifier);
        } else {
            running.Press(Qt::Key_F10);
        }
        QCoreApplication::processEvents();
        for (int presses = 0; presses < 2; ++presses) { // the menu, then the bar
            // Looked up anew for each press: the first Esc goes to the open menu, and once that
            // has closed the second goes to the bar.
            QWidget* target = QApplication::activePopupWidget();
            QTest::keyClick(target != nullptr ? target : running.frame.menuBar(), Qt::Key_Escape);
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(running.frame.menuBar()->grab().toImage(), before) << (loneAlt ? "Alt" : "F10");
        EXPECT_EQ(running.ViewState(), ViewCode::SkippingHabit) << "an Esc the menus took closed nothing";
    }
}

} // namespace

namespace {

// The bar of this view reads Number to Test, Time Period, Help. Left from the first menu wraps
// round to Help, Right from Help wraps back, and stepping right from the first passes through all
// three.
TEST(MenuBarKeys, LeftAndRightReachTheHelpMenuAtTheRightEnd)
{
    KeyFrame running;
    running.Click(ButtonId::SkippingHabit);
    running.Press(Qt::Key_F10);
    // Gives "none" when no menu is open, so a failed step shows up as a wrong title and not as a
    // null pointer.
    const auto openTitle = [] {
        auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return open != nullptr ? open->title().toStdString() : std::string("none");
    };
    // Needs an open menu, as the key is sent to the active popup, whichever it is after the step
    // before.
    const auto press = [](Qt::Key key) {
        QTest::keyClick(QApplication::activePopupWidget(), key);
        QCoreApplication::processEvents();
    };
    EXPECT_EQ(openTitle(), "Number to Test");
    press(Qt::Key_Left);
    EXPECT_EQ(openTitle(), "Help");
    press(Qt::Key_Right);
    EXPECT_EQ(openTitle(), "Number to Test");
    press(Qt::Key_Right);
    EXPECT_EQ(openTitle(), "Time Period");
    press(Qt::Key_Right);
    EXPECT_EQ(openTitle(), "Help");
    press(Qt::Key_Left);
    EXPECT_EQ(openTitle(), "Time Period");
    // Closes the menu, so that no popup is left over for a later test.
    press(Qt::Key_Escape);
}

} // namespace
