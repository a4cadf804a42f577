/*
 * Checks that painting a window only reads: it must neither change the shared state nor make the
 * next paint differ. Each case is a list of buttons, menu commands and clicks that brings an
 * application to some window and condition. The state is then copied, the top window painted
 * twice, and both the state and the two lists of calls compared. A new window, or a new condition
 * that changes what is painted, is covered by adding a case.
 */
#include "support/FakeWindowSystem.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Every value of the shared state but the history, for a message that shows what a
// paint changed.
std::string Values(const SharedState& state)
{
    // Each value carries its name, so a failed comparison of two such texts shows which one
    // changed.
    std::ostringstream out;
    out << "TestedNumber " << state.TestedNumber << ", TimePeriod " << state.TimePeriod << ", SelectedDraw "
        << state.SelectedDraw << ", EntrySlot " << state.EntrySlot << ", EntrySet";
    for (const int number : state.EntrySet)
        out << ' ' << number;
    out << ", RandomSet";
    for (const int number : state.RandomSet)
        out << ' ' << number;
    return out.str();
}

// Turns the calls into text, so that two paints can be compared as a whole, order included, and a
// difference can be read in the message.
std::vector<std::string> Described(const RecordingCanvas& canvas)
{
    std::vector<std::string> calls;
    for (const CanvasCall& call : canvas.Calls())
        calls.push_back(Describe(call));
    return calls;
}

// One user action. Kind selects the fields that count: button, command, or x and y; the others
// keep fillers.
struct Step {
    enum class Kind : std::uint8_t { Button, Menu, Click };
    Kind kind;
    ButtonId button = ButtonId::ExitView;
    CommandId command = CommandId::About;
    int x = 0;
    int y = 0;
};

Step Press(ButtonId id)
{
    return {Step::Kind::Button, id};
}
Step Choose(CommandId command)
{
    return {Step::Kind::Menu, ButtonId::ExitView, command};
}
// Button and command have to be filled in because x and y come after them in the aggregate.
Step Click(int x, int y)
{
    return {Step::Kind::Click, ButtonId::ExitView, CommandId::About, x, y};
}

struct PaintCase {
    const char* name;
    std::vector<Step> steps;
};

// The cases include half-finished conditions, such as a pending or rejected click, since a paint
// that tidied up or completed something would give itself away there.
TEST(Paint, NoPaintOfAnyWindowChangesTheState)
{
    using enum ButtonId;
    // The six numbers of the next draw, clicked in the data entry's grid.
    const std::vector<Step> sixNumbers = {Press(EnterData), Press(OneDrawAhead), Press(OpenSubView),
                                          Click(60, 160),   Click(60, 200),      Click(60, 240),
                                          Click(60, 280),   Click(60, 320),      Click(60, 360)};
    // A copy, so that the case with six numbers still ends before the save while this one goes on
    // to it.
    std::vector<Step> saved = sixNumbers;
    saved.push_back(Press(SaveEntry));
    const PaintCase cases[] = {
        {"main window", {}},
        {"frequency analyzer, six weeks", {Press(FrequencyAnalyses), Press(PeriodSixWeeks)}},
        {"regression analyzer, number 44", {Press(RegressionAnalyses), Choose(NumberCommand(44))}},
        {"conjunction analyzer", {Press(ConjunctionAnalyses)}},
        {"conjunction analyzer, a click pending", {Press(ConjunctionAnalyses), Click(265, 200)}},
        {"conjunction analyzer, a click pending, then a period",
         {Press(ConjunctionAnalyses), Click(265, 200), Press(PeriodThreeMonths)}},
        {"conjunction analyzer, a rejected click", {Press(ConjunctionAnalyses), Click(10, 10)}},
        {"overdue chart", {Press(OverdueChart)}},
        {"frequency chart selector, moved back", {Press(FrequencyChart), Press(EightDrawsBack)}},
        {"frequency chart", {Press(FrequencyChart), Press(OneDrawBack), Press(OpenSubView)}},
        {"patterns", {Press(Patterns)}},
        {"patterns, a row clicked", {Press(Patterns), Click(300, 100)}},
        {"patterns, a click below the rows", {Press(Patterns), Click(300, 380)}},
        {"entry selector", {Press(EnterData)}},
        {"data entry, next draw", {Press(EnterData), Press(OneDrawAhead), Press(OpenSubView)}},
        {"data entry, a recorded draw", {Press(EnterData), Press(OpenSubView)}},
        {"data entry, a number toggled", {Press(EnterData), Press(OpenSubView), Click(60, 160)}},
        {"data entry, six numbers", sixNumbers},
        {"entry selector after a save", saved},
        {"trend graph selector", {Press(ArchivesAndTrend), Choose(GoForwardCommand(0))}},
        {"trend graph", {Press(ArchivesAndTrend), Press(OpenSubView), Choose(NumberCommand(12))}},
        {"skipping habit table, since the first draw", {Press(SkippingHabit), Choose(CommandId::PeriodSinceFirstDraw)}},
        {"random generator", {Press(RandomGenerator)}},
        {"random generator, a new set", {Press(RandomGenerator), Press(GenerateRandom)}},
    };
    for (const auto& c : cases) {
        TestApplication test;
        for (const Step& step : c.steps) {
            // The steps run in order on one application, each acting on whatever the steps before
            // it left open.
            switch (step.kind) {
            case Step::Kind::Button: test.application->PressButton(step.button); break;
            case Step::Kind::Menu: test.application->ChooseMenuItem(step.command); break;
            case Step::Kind::Click: test.application->LeftButtonDown(step.x, step.y); break;
            }
        }
        // Held by value and taken after the last step, so that only the paint can cause a
        // difference.
        const SharedState before = test.State();
        const std::vector<std::string> first = Described(test.PaintTop());
        // Compared as text first, because the comparison of whole states below can't say which
        // value differs. If this one passes and the next fails, the difference lies in the
        // history, which the text leaves out.
        EXPECT_EQ(Values(test.State()), Values(before)) << c.name;
        EXPECT_TRUE(test.State() == before) << c.name << ": the history changed";
        // Nothing a paint could have changed shows in the next one.
        EXPECT_EQ(Described(test.PaintTop()), first) << c.name;
    }
}

} // namespace
