// Random user actions on the real windows, with the program's invariants checked
// after every one. LOTTO_SOAK_ACTIONS and LOTTO_SOAK_SEED choose the run's length
// and its actions; a failure prints the run's seed and the fewest actions that still fail.

#include "frame/AnalyzerFrame.h"
#include "frame/HelpDialogs.h"
#include "storage/HistoryFileStore.h"
#include "views/WindowRegistry.h"
#include "windowing/MenuResources.h"
#include "windowing/RandomSource.h"
#include "windowing/ViewWindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class ActionKind { Button, Menu, Click, Key };

// The keys a window may use, typed among the clicks: digits, the number's ends, the
// keys of the data entry and the date selectors, and closing.
const std::vector<Qt::Key> kSoakKeys = {
    Qt::Key_0,         Qt::Key_1,    Qt::Key_2,     Qt::Key_3,     Qt::Key_4,     Qt::Key_5,
    Qt::Key_6,         Qt::Key_7,    Qt::Key_8,     Qt::Key_9,     Qt::Key_Space, Qt::Key_Return,
    Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,    Qt::Key_Down,  Qt::Key_PageUp,
    Qt::Key_PageDown,  Qt::Key_Home, Qt::Key_End,   Qt::Key_Escape};

// The meaning of the numbers depends on the kind: a button or command id, a Qt key code, or the x
// and y of a click on the canvas. Only a click uses second; the others leave it 0.
struct Action {
    ActionKind kind;
    int first;
    int second;
};

std::string Describe(const Action& action)
{
    switch (action.kind) {
    case ActionKind::Button: return "button " + std::to_string(action.first);
    case ActionKind::Menu: return "menu " + std::to_string(action.first);
    case ActionKind::Click: return "click " + std::to_string(action.first) + " " + std::to_string(action.second);
    case ActionKind::Key: return "key " + QKeySequence(action.first).toString().toStdString();
    }
    return {};
}

// Walks nested popups to any depth. The set drops repeats, so a command found in several menus is
// as likely to be chosen as one found in a single menu.
void CollectCommands(const MenuPopup& popup, std::set<int>& commands)
{
    for (const auto& sub : popup.subPopups)
        CollectCommands(sub, commands);
    for (const auto& item : popup.items)
        commands.insert(NumberOf(item.command));
}

// Every menu command of every window, and every button id any window has, by number:
// an action presses a button or chooses a command whatever window is on top.
struct InputSpace {
    InputSpace()
    {
        std::set<int> allCommands;
        std::set<int> allButtons;
        for (const WindowDescriptor& kind : WindowDescriptors()) {
            for (const auto& popup : kind.menu.popups)
                CollectCommands(popup, allCommands);
            for (const ButtonSpec& button : kind.buttons)
                allButtons.insert(NumberOf(button.id));
        }
        // The sets hand over their numbers in ascending order, so the lists don't depend on the
        // order of the windows. GenerateActions picks by position, so adding or removing an id
        // changes what a given seed does.
        commands.assign(allCommands.begin(), allCommands.end());
        buttons.assign(allButtons.begin(), allButtons.end());
    }

    std::vector<int> commands;
    std::vector<int> buttons;
};

// The first invariant the application breaks, or nothing.
std::optional<std::string> BrokenInvariant(AnalyzerApplication& application)
{
    const SharedState& state = application.State();
    std::ostringstream why;
    const WindowDescriptor& top = application.TopWindow().Descriptor();
    const ViewCode view = application.ViewState();
    // The main window alone counts 1, a view opened over it makes 2, and a sub view over that view
    // makes 3.
    const int depth = view == ViewCode::MainOnly ? 1 : top.IsSubView() ? 3 : 2;
    if (application.OpenWindowCount() != depth) {
        why << application.OpenWindowCount() << " windows open in view " << static_cast<int>(view);
        return why.str();
    }
    const DrawHistory& history = state.history;
    const auto archive = history.DrawArchive();
    if (history.TotalDraws() != static_cast<int>(archive.size()))
        return "TotalDraws " + std::to_string(history.TotalDraws()) + " but " + std::to_string(archive.size())
               + " draws in the archive";
    for (std::size_t index = 0; index < archive.size(); ++index)
        if (!IsValidDraw(archive[index]))
            return "archive draw " + std::to_string(index) + " is not a valid draw";
    const auto& recent = history.RecentDraws();
    // Rows count from 1 and the archive from 0. The last row, kRecentRows, maps to TotalDraws - 1,
    // the newest draw, and row 1 to TotalDraws - kRecentRows, so the check counts on at least
    // kRecentRows draws in the archive.
    for (int row = 1; row <= DrawHistory::kRecentRows; ++row) {
        const int index = history.TotalDraws() - DrawHistory::kRecentRows + row - 1;
        if (recent[static_cast<std::size_t>(row)] != archive[static_cast<std::size_t>(index)])
            return "RecentDraws row " + std::to_string(row) + " differs from archive draw " + std::to_string(index);
    }
    if (recent[DrawHistory::kNextDrawRow] != DrawNumbers{})
        return "RecentDraws row 209 is not empty";
    const DrawNumbers& entry = state.EntrySet;
    // Each place is compared with the one before it. A set ending in 0, 5, 12 passes; 5, 0, 12
    // fails at the zero after a number, and 5, 5, 12 at the repeated 5, because the order must be
    // strict.
    for (std::size_t place = 0; place < entry.size(); ++place) {
        const bool inRange = entry[place] == 0 || (entry[place] >= 1 && entry[place] <= 44);
        const bool ordered = place == 0 || entry[place - 1] == 0 || entry[place - 1] < entry[place];
        if (!inRange || !ordered || (place > 0 && entry[place] == 0 && entry[place - 1] != 0))
            return "EntrySet is not zeros first, then ascending distinct numbers";
    }
    // The data entry and its selector choose among the recent rows and the next draw,
    // whose index is TotalDraws; the other date views among the recorded draws.
    const bool entryViews = view == ViewCode::EntrySelector || view == ViewCode::DataEntry;
    const bool archiveViews = view == ViewCode::FrequencyChartSelector || view == ViewCode::TrendGraphSelector
                              || view == ViewCode::FrequencyChart || view == ViewCode::TrendGraph;
    // With 1000 draws, slot 209 gives 1000 - 209 + 209 = 1000, the index of the next draw, and
    // slot 208 gives 999, the newest recorded one.
    if (entryViews && state.SelectedDraw != history.TotalDraws() - DrawHistory::kNextDrawRow + state.EntrySlot)
        return "SelectedDraw " + std::to_string(state.SelectedDraw) + " does not follow EntrySlot "
               + std::to_string(state.EntrySlot);
    if (archiveViews && state.SelectedDraw >= history.TotalDraws())
        return "SelectedDraw " + std::to_string(state.SelectedDraw) + " outside the history";
    if (state.SelectedDraw < 0 || state.SelectedDraw > history.TotalDraws())
        return "SelectedDraw " + std::to_string(state.SelectedDraw) + " outside the history and its next draw";
    if (state.EntrySlot < 1 || state.EntrySlot > DrawHistory::kNextDrawRow)
        return "EntrySlot " + std::to_string(state.EntrySlot) + " outside 1..209";
    if (state.TestedNumber < 1 || state.TestedNumber > 44)
        return "TestedNumber " + std::to_string(state.TestedNumber) + " outside 1..44";
    if (state.TimePeriod < 1 || state.TimePeriod > 6)
        return "TimePeriod " + std::to_string(state.TimePeriod) + " outside 1..6";
    return std::nullopt;
}

// One run of the program through a list of actions on a fresh frame.
class SoakRun {
public:
    SoakRun() { Start(); }

    void Perform(const Action& action)
    {
        // This reference dies with the frame when Start() replaces it below, so nothing after the
        // restart may use it.
        AnalyzerApplication& application = m_frame->Application();
        switch (action.kind) {
        case ActionKind::Button:
            if (QPushButton* button = m_frame->Button(static_cast<ButtonId>(action.first)); button != nullptr)
                button->click();
            else
                application.PressButton(static_cast<ButtonId>(action.first)); // a button the window lacks: inert
            break;
        case ActionKind::Menu:
            if (QAction* item = m_frame->MenuAction(static_cast<CommandId>(action.first)); item != nullptr)
                item->trigger();
            else
                application.ChooseMenuItem(static_cast<CommandId>(action.first));
            break;
        case ActionKind::Click:
            QTest::mouseClick(m_frame->CanvasWidget(), Qt::LeftButton, {}, QPoint(action.first, action.second));
            break;
        case ActionKind::Key: QTest::keyClick(m_frame.get(), static_cast<Qt::Key>(action.first)); break;
        }
        // Queued events and painting are finished before the invariants are read, so that trouble
        // they cause is charged to this action and not to the next.
        QCoreApplication::processEvents();
        m_frame->FlushPendingPaint();
        // "Exit Program" ends the run: the user starts the program again.
        if (!m_frame->isVisible())
            Start();
    }

    // The index of the first action after which an invariant breaks, with the reason.
    std::optional<std::pair<std::size_t, std::string>> FirstFailure(const std::vector<Action>& actions)
    {
        // The run stops at the first failure. A broken invariant is reported ahead of a recorded
        // problem when one action causes both. A problem noted by the constructor's Start() shows
        // up only after action 0, and an empty list reports nothing.
        for (std::size_t index = 0; index < actions.size(); ++index) {
            Perform(actions[index]);
            if (auto broken = BrokenInvariant(m_frame->Application()))
                return std::pair{index, *broken};
            if (!m_problem.empty())
                return std::pair{index, m_problem};
        }
        return std::nullopt;
    }

    int TotalDraws() const { return m_frame->Application().State().history.TotalDraws(); }

private:
    // Starts the program on what the last run saved, as the user would.
    void Start()
    {
        // The old frame is destroyed before the store is read and the new frame built. Assigning
        // the new one directly would keep two frames alive at once, and the load would come before
        // the old frame's end.
        m_frame.reset();
        HistoryLoading loading = m_store.Load();
        if (!loading.message.empty())
            m_problem = "the saved history was rejected: " + loading.message;
        m_frame = std::make_unique<AnalyzerFrame>(m_random, std::move(loading.history));
        m_frame->Application().SetHistoryStore(&m_store);
        // Only errors count as problems; messages of other kinds are dropped, since random actions
        // may well cause them.
        m_frame->SetMessagePresenter([this](MessageKind kind, const std::string& title, const std::string& text) {
            if (kind == MessageKind::Error)
                m_problem = "the program reported: " + title + ": " + text;
        });
        // The About and help dialogs are built and shown for real, then closed at once:
        // the run has no input to give inside a modal dialog.
        m_frame->SetDialogRunner([](QWidget* owner, CommandId command) {
            // The timer is set before the dialog opens because ShowHelpDialog holds this call
            // until the dialog closes; the timer fires in the dialog's own event loop. The dialog
            // is looked up only then, as it doesn't exist yet here.
            QTimer::singleShot(0, [] {
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()); dialog != nullptr)
                    dialog->accept();
            });
            ShowHelpDialog(owner, command);
        });
        m_frame->show();
    }

    // The order of the members matters: m_store is built from the path of m_folder, and m_frame,
    // declared after all three, is destroyed before them. The fixed seed gives each SoakRun the
    // same sequence, which lets Shorten replay a failure; it runs on across restarts within one
    // run.
    ClockRandomSource m_random{11};
    QTemporaryDir m_folder;
    HistoryFileStore m_store{QFile::encodeName(m_folder.path()).toStdString()};
    std::unique_ptr<AnalyzerFrame> m_frame;
    std::string m_problem;
};

std::vector<Action> GenerateActions(std::uint32_t seed, std::size_t count)
{
    const InputSpace space;
    // The standard fixes the output of mt19937 but not how uniform_int_distribution uses it, so a
    // seed repeats its actions only with the same standard library. Adding, removing or reordering
    // calls to pick also changes the actions a seed stands for.
    std::mt19937 generator(seed);
    auto pick = [&generator](int low, int high) { return std::uniform_int_distribution<int>(low, high)(generator); };
    std::vector<Action> actions;
    actions.reserve(count);
    while (actions.size() < count) {
        // Out of 100 rolls about 2 give a whole entry, 43 a button, 25 a menu command, 12 a key
        // and 18 a click anywhere on the canvas. A whole entry adds ten actions, so its share of
        // the list is larger than its share of the rolls.
        const int roll = pick(0, 99);
        if (roll < 2) {
            // A whole new draw or correction, so saves happen often: the entry
            // selector, a step, the data entry, six numbers on its grid, save.
            const int step = pick(NumberOf(ButtonId::OneDrawBack), NumberOf(ButtonId::EightDrawsAhead));
            for (int button : {NumberOf(ButtonId::EnterData), step, NumberOf(ButtonId::OpenSubView)})
                actions.push_back({ActionKind::Button, button, 0});
            for (int place = 0; place < 6; ++place) {
                const int number = pick(1, 44);
                // The grid fills downwards, seven numbers to a column, 41 pixels between columns
                // and 39 between rows. Number 1 is clicked at (59, 158), 7 at (59, 392), 8 at
                // (100, 158) and 44 at (305, 197).
                actions.push_back({ActionKind::Click, 41 * ((number - 1) / 7) + 59, 39 * ((number - 1) % 7) + 158});
            }
            actions.push_back({ActionKind::Button, NumberOf(ButtonId::SaveEntry), 0});
        } else if (roll < 45) {
            actions.push_back(
                {ActionKind::Button,
                 space.buttons[static_cast<std::size_t>(pick(0, static_cast<int>(space.buttons.size()) - 1))], 0});
        } else if (roll < 70) {
            actions.push_back(
                {ActionKind::Menu,
                 space.commands[static_cast<std::size_t>(pick(0, static_cast<int>(space.commands.size()) - 1))], 0});
        } else if (roll < 82) {
            actions.push_back({ActionKind::Key,
                               kSoakKeys[static_cast<std::size_t>(pick(0, static_cast<int>(kSoakKeys.size()) - 1))],
                               0});
        } else {
            actions.push_back({ActionKind::Click, pick(0, kCanvasWidth - 1), pick(0, kCanvasHeight - 1)});
        }
    }
    // A whole entry can overshoot the count: at 9995 of 10000 it brings the list to 10005, and the
    // last five are cut off again.
    actions.resize(count);
    return actions;
}

bool Fails(const std::vector<Action>& actions)
{
    // Each trial gets a new SoakRun with its own temporary folder, so no draw saved by an earlier
    // trial can affect it. Any failure counts, whatever its reason.
    SoakRun run;
    return run.FirstFailure(actions).has_value();
}

// Removes chunks of actions, halving their size, while the rest still fails.
std::vector<Action> Shorten(std::vector<Action> actions)
{
    // Eight actions are tried in chunks of 4, 2 and 1; then 1 / 2 is 0 and the loop ends. A single
    // action gives a chunk of 0 at once and comes back unchanged.
    for (std::size_t chunk = actions.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < actions.size();) {
            std::vector<Action> shorter(actions.begin(), actions.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(actions.size(), start + chunk);
            shorter.insert(shorter.end(), actions.begin() + static_cast<std::ptrdiff_t>(end), actions.end());
            // After a removal start stays where it is, because the following actions have moved up
            // to it. When the chunk is needed for the failure, it is kept and the search moves
            // past it.
            if (!shorter.empty() && Fails(shorter))
                actions = std::move(shorter);
            else
                start += chunk;
        }
    }
    return actions;
}

std::uint32_t EnvironmentNumber(const char* name, std::uint32_t fallback)
{
    const char* value = std::getenv(name);
    // Text that doesn't begin with a number reads as 0, not as the fallback, which for the action
    // count means a run that performs nothing.
    return value == nullptr ? fallback : static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
}

TEST(Soak, RandomActionsKeepEveryInvariant)
{
    const std::uint32_t seed = EnvironmentNumber("LOTTO_SOAK_SEED", 20261222);
    const std::size_t count = EnvironmentNumber("LOTTO_SOAK_ACTIONS", 10000);
    // Printed before the run starts, so the seed is known even if an action crashes the program.
    std::printf("soak: seed %u, %zu actions\n", seed, count);
    const std::vector<Action> actions = GenerateActions(seed, count);
    SoakRun run;
    const auto failure = run.FirstFailure(actions);
    if (!failure) {
        std::printf("soak: %d draws at the end\n", run.TotalDraws());
        return;
    }
    // The failing action belongs to the prefix, hence the + 1: a failure at index 41 keeps 42
    // actions. Those after it were not performed and can't have played a part.
    const std::vector<Action> prefix(actions.begin(),
                                     actions.begin() + static_cast<std::ptrdiff_t>(failure->first) + 1);
    std::string steps;
    for (const Action& action : Shorten(prefix))
        steps += Describe(action) + "; ";
    ADD_FAILURE() << "seed " << seed << ", action " << failure->first << ": " << failure->second
                  << "\nfewest actions that still fail: " << steps;
}

} // namespace
