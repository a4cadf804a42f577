#pragma once

#include "frame/ResultsDrop.h"
#include "windowing/AnalyzerApplication.h"
#include "windowing/WindowSystem.h"

#include <QFont>
#include <QImage>
#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ActionAnswer;
class BrowseDrawsWindow;
class ContextMenu;
class DrawFiles;
class QAction;
class QMenu;
class PictureShortcuts;
class QPushButton;
class RandomSource;
class HistoryUndo;
class ResultsDrop;
class UserGuide;
class WindowKeys;

// The one top-level Qt window. It shows the ViewWindow on top of the application's
// stack: its caption as title, its menu bar with "Help" at the right end, its push
// buttons and a canvas that presents the window's backing image. Painting goes into
// the backing image; an invalidated chart area is repainted there, without erasing,
// before the canvas is next presented.
class AnalyzerFrame final : public QMainWindow, public WindowSystem {
public:
    using DialogRunner = std::function<void(QWidget* owner, CommandId command)>;
    using MessagePresenter = std::function<void(MessageKind, const std::string& title, const std::string& text)>;

    AnalyzerFrame(RandomSource& random, DrawHistory history);
    ~AnalyzerFrame() override;

    AnalyzerApplication& Application() const { return *m_application; }

    // The backing image with every pending repaint done.
    const QImage& BackingImage();
    QAction* MenuAction(CommandId command) const;
    QPushButton* Button(ButtonId id) const;
    QWidget* CanvasWidget() const { return m_canvas; }
    // Results files dropped onto the frame, imported once confirmed.
    ResultsDrop& Drop() const { return *m_drop; }
    // Ctrl+Z: the last change of the history undone, once confirmed.
    HistoryUndo& Undo() const { return *m_undo; }
    // Ctrl+S, Ctrl+C and Ctrl+P: the picture of the window on top saved, copied, printed.
    PictureShortcuts& Pictures() const { return *m_pictures; }
    // The menu of every window (right click, Menu key, Shift+F10) and its shortcuts.
    ContextMenu& ContextMenus() const { return *m_contextMenu; }
    // Import results… and Export draws… through a file dialog.
    DrawFiles& Files() const { return *m_files; }
    // Built when first asked for: a start does not show it.
    BrowseDrawsWindow& Browser();
    // Typed numbers and the keys that move, save and reach the menu bar.
    WindowKeys& Keys() const { return *m_keys; }
    // The short message that answers an action that succeeded.
    ActionAnswer& Answer() const { return *m_answer; }
    // The user's guide, its window made when it is first asked for.
    UserGuide& Guide();

    void SetDialogRunner(DialogRunner runner) { m_dialogRunner = std::move(runner); }
    void SetMessagePresenter(MessagePresenter presenter) { m_messagePresenter = std::move(presenter); }

    // Runs a pending chart-area repaint into the backing image.
    void FlushPendingPaint();

    // WindowSystem
    void TopWindowChanged() override;
    void MenuStateChanged() override;
    void InvalidateChartArea() override;
    void DrawNow(const std::function<void(Canvas&)>& draw) override;
    void ShowDialog(CommandId command) override;
    void ShowMessage(MessageKind kind, const std::string& title, const std::string& text) override;
    void Quit() override;

    // Whether the views may close for a change of the history: yes, unless one holds
    // what the user has not saved and the user, asked under `title`, keeps it.
    bool MayCloseViews(const ResultsDrop::Asker& asker, const std::string& title) const;

    // Asked when the program is closed with draws a failed save left only in memory:
    // 0 saves again, 1 quits without them, -1 stays. The frame's is a message box.
    void SetQuitAsker(ResultsDrop::Asker asker) { m_quitAsker = std::move(asker); }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void RebuildMenu();
    void RebuildButtons();
    void PaintWhole();

    QFont m_font;
    QImage m_backing;
    QWidget* m_canvas = nullptr;
    ResultsDrop* m_drop = nullptr;
    HistoryUndo* m_undo = nullptr;
    ResultsDrop::Asker m_quitAsker;
    std::vector<QMenu*> m_menus;
    std::map<CommandId, QAction*> m_actions;
    std::map<ButtonId, QPushButton*> m_buttons;
    bool m_chartPaintPending = false;
    DialogRunner m_dialogRunner;
    MessagePresenter m_messagePresenter;
    PictureShortcuts* m_pictures = nullptr;
    ContextMenu* m_contextMenu = nullptr;
    DrawFiles* m_files = nullptr;
    BrowseDrawsWindow* m_browser = nullptr;
    WindowKeys* m_keys = nullptr;
    ActionAnswer* m_answer = nullptr;
    UserGuide* m_guide = nullptr;
    std::unique_ptr<AnalyzerApplication> m_application;
};
