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
    std::ostringstream out;
    out << "ViewState " << state.ViewState << ", TestedNumber " << state.TestedNumber << ", TimePeriod "
        << state.TimePeriod << ", SelectedDraw " << state.SelectedDraw << ", EntrySlot " << state.EntrySlot
        << ", EntryInvalid " << state.EntryInvalid << ", LastClick (" << state.LastClickX << ", " << state.LastClickY
        << "), ConjunctionClickX " << state.ConjunctionClickX << ", EntrySet";
    for (const int number : state.EntrySet)
        out << ' ' << number;
    out << ", RandomSet";
    for (const int number : state.RandomSet)
        out << ' ' << number;
    return out.str();
}

std::vector<std::string> Described(const RecordingCanvas& canvas)
{
    std::vector<std::string> calls;
    for (const CanvasCall& call : canvas.Calls())
        calls.push_back(Describe(call));
    return calls;
}

struct Step {
    enum class Kind : std::uint8_t { Button, Menu, Click };
    Kind kind;
    int a;
    int b = 0;
};

Step Button(int id) { return {Step::Kind::Button, id}; }
Step Menu(int command) { return {Step::Kind::Menu, command}; }
Step Click(int x, int y) { return {Step::Kind::Click, x, y}; }

struct PaintCase {
    const char* name;
    std::vector<Step> steps;
};

TEST(Paint, NoPaintOfAnyWindowChangesTheState)
{
    const PaintCase cases[] = {
        {"main window", {}},
        {"frequency analyzer, six weeks", {Button(1000), Button(721)}},
        {"regression analyzer, number 44", {Button(1001), Menu(644)}},
        {"conjunction analyzer", {Button(1002)}},
        {"conjunction analyzer, a click pending", {Button(1002), Click(265, 200)}},
        {"conjunction analyzer, a click pending, then a period", {Button(1002), Click(265, 200), Button(720)}},
        {"conjunction analyzer, a rejected click", {Button(1002), Click(10, 10)}},
        {"overdue chart", {Button(1003)}},
        {"frequency chart selector, moved back", {Button(1004), Button(1023)}},
        {"frequency chart", {Button(1004), Button(1021), Button(1020)}},
        {"patterns", {Button(1005)}},
        {"patterns, a row clicked", {Button(1005), Click(300, 100)}},
        {"patterns, a click below the rows", {Button(1005), Click(300, 380)}},
        {"entry selector", {Button(1006)}},
        {"data entry, next draw", {Button(1006), Button(1022), Button(1020)}},
        {"data entry, a recorded draw", {Button(1006), Button(1020)}},
        {"data entry, a number toggled", {Button(1006), Button(1020), Click(60, 160)}},
        {"entry selector after a save", {Button(1006), Button(1022), Button(1020), Click(60, 160), Click(60, 200),
                                         Click(60, 240), Click(60, 280), Click(60, 320), Click(60, 360),
                                         Button(1000)}},
        {"trend graph selector", {Button(1007), Menu(401)}},
        {"trend graph", {Button(1007), Button(1020), Menu(612)}},
        {"skipping habit table, since the first draw", {Button(1008), Menu(106)}},
        {"random generator", {Button(1009)}},
        {"random generator, a new set", {Button(1009), Button(1019)}},
    };
    for (const auto& c : cases) {
        TestApplication test;
        for (const Step& step : c.steps) {
            switch (step.kind) {
            case Step::Kind::Button: test.application->PressButton(step.a); break;
            case Step::Kind::Menu: test.application->ChooseMenuItem(step.a); break;
            case Step::Kind::Click: test.application->LeftButtonDown(step.a, step.b); break;
            }
        }
        const SharedState before = test.State();
        const std::vector<std::string> first = Described(test.PaintTop());
        EXPECT_EQ(Values(test.State()), Values(before)) << c.name;
        EXPECT_TRUE(test.State() == before) << c.name << ": the history changed";
        // Nothing a paint could have changed shows in the next one.
        EXPECT_EQ(Described(test.PaintTop()), first) << c.name;
    }
}

} // namespace
