/*
 * Drives one right-click menu and its keyboard shortcuts from a single table. The constructor
 * turns each table entry into an action owned by the frame, and Show puts those same actions into
 * a short-lived menu. An entry and its action are matched by index alone, so m_actions has to keep
 * the order of Entries(). Whether an entry is greyed is worked out from the window on top when
 * UpdateEnabled runs, which Show does before it builds the menu.
 */
#include "frame/ContextMenu.h"

#include "frame/ActionAnswer.h"
#include "frame/AnalyzerFrame.h"
#include "frame/BrowseDrawsWindow.h"
#include "frame/CheckNumbersDialog.h"
#include "frame/DrawFiles.h"
#include "frame/HistoryUndo.h"
#include "frame/PictureShortcuts.h"
#include "frame/StatisticsWindow.h"
#include "frame/UserGuide.h"
#include "frame/WindowFigures.h"
#include "frame/WindowKeys.h"
#include "windowing/ViewWindow.h"

#include <QAction>
#include <QMenu>

namespace {

bool HasFigures(const AnalyzerFrame& frame)
{
    return WindowFigures::Report(frame.Application()).has_value();
}

// Close window needs a window above the first: with a count of 1 the entry is greyed, with 2 it
// can be used.
bool IsAView(const AnalyzerFrame& frame)
{
    return frame.Application().OpenWindowCount() > 1;
}

bool HasHelp(const AnalyzerFrame& frame)
{
    // The help command differs from window to window, so it is read from the top window's
    // descriptor and then looked up in that same window's menu state.
    const ViewWindow& top = frame.Application().TopWindow();
    return top.IsMenuItemEnabled(top.Descriptor().help);
}

} // namespace

const std::vector<ContextMenu::Entry>& ContextMenu::Entries()
{
    // Built on the first call and kept for the rest of the run, so references to it stay valid.
    // Entries of one group must stand next to each other, since Show draws a line wherever the
    // group changes. The text is also the key Action looks up, so two entries must not share one.
    static const std::vector<Entry> kEntries = {
        {Group::Draws, "Import results…", "Ctrl+O", [](AnalyzerFrame& frame) { frame.Files().Import(); }, nullptr},
        {Group::Draws, "Export draws…", "Ctrl+E", [](AnalyzerFrame& frame) { frame.Files().Export(); }, nullptr},
        {Group::Draws, "Browse draws…", "Ctrl+D", [](AnalyzerFrame& frame) { frame.Browser().Open(); }, nullptr},
        {Group::Draws, "Check numbers…", "Ctrl+K", [](AnalyzerFrame& frame) { CheckNumbersDialog::Open(frame); },
         nullptr},
        {Group::Draws, "Statistics…", "Ctrl+T", [](AnalyzerFrame& frame) { StatisticsWindow::Open(frame); }, nullptr},
        {Group::Draws, "Undo last change", "Ctrl+Z", [](AnalyzerFrame& frame) { frame.Undo().UndoLastChange(); },
         nullptr},
        {Group::Picture, "Save picture…", "Ctrl+S", [](AnalyzerFrame& frame) { frame.Pictures().SavePicture(); },
         nullptr},
        {Group::Picture, "Copy picture", "Ctrl+C", [](AnalyzerFrame& frame) { frame.Pictures().CopyPicture(); },
         nullptr},
        {Group::Picture, "Copy figures", "Ctrl+Shift+C",
         [](AnalyzerFrame& frame) {
             // The action is only as up to date as the last UpdateEnabled, so the figures are
             // looked for again here. Without this the answer could say "Figures copied" for a
             // window that has none.
             if (!HasFigures(frame))
                 return;
             WindowFigures::Copy(frame.Application());
             frame.Answer().Show("Figures copied");
         },
         HasFigures},
        {Group::Picture, "Print…", "Ctrl+P", [](AnalyzerFrame& frame) { frame.Pictures().PrintPicture(); }, nullptr},
        {Group::Window, "Help on this window", "F1",
         [](AnalyzerFrame& frame) {
             // The main window's help is the guide; its About box stays in its own menu.
             if (frame.Application().TopWindow().Descriptor().help == CommandId::About)
                 frame.Guide().Open();
             else
                 WindowKeys::Help(frame.Application());
         },
         HasHelp},
        {Group::Window, "User's guide", "", [](AnalyzerFrame& frame) { frame.Guide().Open(); }, nullptr},
        {Group::Window, "Close window", "Esc; Ctrl+W",
         [](AnalyzerFrame& frame) { WindowKeys::CloseTop(frame.Application()); }, IsAView},
        {Group::Window, "Quit", "Ctrl+Q", [](AnalyzerFrame& frame) { frame.close(); }, nullptr},
    };
    return kEntries;
}

ContextMenu::ContextMenu(AnalyzerFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
    , m_runner([](QMenu& menu, const QPoint& at) { menu.exec(at); })
{
    // Runs once over the whole table; the actions start out enabled and stay so until the first
    // UpdateEnabled.
    for (const Entry& entry : Entries()) {
        auto* action = new QAction(QString::fromUtf8(entry.text), &frame);
        // One entry may have several shortcuts: "Esc; Ctrl+W" becomes two key sequences, and
        // either one triggers the action.
        action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(entry.keys)));
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, [this, run = entry.run] {
            // A shortcut of a greyed entry does nothing, as the entry does.
            run(m_frame);
        });
        // In the frame, so the shortcuts work while the menu is closed; never drawn there.
        frame.addAction(action);
        // Appended in table order, which is what lets the other methods use one index for both
        // lists.
        m_actions.push_back(action);
    }
}

void ContextMenu::UpdateEnabled()
{
    const std::vector<Entry>& entries = Entries();
    // An entry without a usable function is enabled for any window.
    for (std::size_t index = 0; index < entries.size(); ++index)
        m_actions[index]->setEnabled(entries[index].usable == nullptr || entries[index].usable(m_frame));
}

QAction* ContextMenu::Action(const char* text) const
{
    // Compares the whole text, "…" included, and returns nullptr when no entry has it. The action
    // comes back in the state the last UpdateEnabled left it in.
    const std::vector<Entry>& entries = Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (QString::fromUtf8(entries[index].text) == QString::fromUtf8(text))
            return m_actions[index];
    }
    return nullptr;
}

void ContextMenu::Show(const QPoint& globalPosition)
{
    UpdateEnabled();
    // The menu lives only until Show returns, so a runner has to finish with it before returning.
    // The actions belong to the frame and outlive it.
    QMenu menu(&m_frame);
    const std::vector<Entry>& entries = Entries();
    for (std::size_t index = 0; index < entries.size(); ++index) {
        // Going from "Undo last change" to "Save picture…" changes the group from Draws to
        // Picture, so a line is drawn between them. The test on index keeps the first entry from
        // looking at one before it.
        if (index > 0 && entries[index].group != entries[index - 1].group)
            menu.addSeparator();
        menu.addAction(m_actions[index]);
    }
    m_runner(menu, globalPosition);
}
