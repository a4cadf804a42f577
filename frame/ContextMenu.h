#pragma once

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <vector>

class AnalyzerFrame;
class QAction;
class QMenu;

// The menu every window opens on a right click, the Menu key or Shift+F10: what the
// program does beyond the windows' own menus, each entry with its shortcut, which works
// whether or not the menu is open. Entries the window on top has no use for are greyed.
// The entries are one table; an entry is one line in it.
class ContextMenu final : public QObject {
public:
    // Runs the menu at a point of the screen; tests record it instead.
    using MenuRunner = std::function<void(QMenu& menu, const QPoint& globalPosition)>;

    // Entries of one group stand together, a line between groups.
    enum class Group : std::uint8_t { Draws, Picture, Window };
    struct Entry {
        Group group;
        const char* text;
        const char* keys; // QKeySequence text, several apart by "; ", the first one shown
        void (*run)(AnalyzerFrame& frame);
        bool (*usable)(const AnalyzerFrame& frame); // nullptr: every window
    };
    static const std::vector<Entry>& Entries();

    explicit ContextMenu(AnalyzerFrame& frame);

    void SetMenuRunner(MenuRunner runner) { m_runner = std::move(runner); }

    // The menu at a point of the screen, its entries set for the window on top.
    void Show(const QPoint& globalPosition);
    // The action of an entry, by its text, for the window on top.
    QAction* Action(const char* text) const;
    // Greys what the window on top has no use for.
    void UpdateEnabled();

private:
    AnalyzerFrame& m_frame;
    std::vector<QAction*> m_actions; // one per entry, in table order
    MenuRunner m_runner;
};
