#pragma once

#include "windowing/NumberTyping.h"

#include <QObject>
#include <QTimer>

class AnalyzerApplication;
class AnalyzerFrame;
class QMenu;

// The keys of the frame that are not shortcuts: typed numbers (one or two digits, ended
// by a pause, Space or Enter), the keys a window moves or saves with (arrows, Page
// Up/Down, Home, End, Enter, Backspace; Up, Down, + and - step the tested number where
// the window has "Number UP" and "Number DOWN"), F10 and a lone Alt for the menu bar, and
// Shift+F10 for the context menu. They reach the window on top whichever of the frame's
// buttons has the focus; while a menu or a dialog is open they are theirs.
class WindowKeys final : public QObject {
public:
    // How long a one-digit number waits for a second digit.
    static constexpr int kDigitPauseMs = 900;

    explicit WindowKeys(AnalyzerFrame& frame);

    // Ends a number being typed at once, as the pause would.
    void EndPause();
    // Drops a number being typed (the window it was typed into has gone).
    void Forget();

    // Closes the view or sub-view on top by its own exit button; the main window stays.
    static void CloseTop(AnalyzerApplication& application);
    // The help dialog the window's own Help menu opens.
    static void Help(AnalyzerApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeyPressed(int key, Qt::KeyboardModifiers modifiers);
    void FinishNumber();
    void OpenMenuBar();
    // Left and Right in a menu of the bar reach the Help menu at the bar's right end too.
    bool MoveBetweenMenus(QMenu& menu, int key);

    AnalyzerFrame& m_frame;
    NumberTyping m_typing;
    QTimer m_pause;
    bool m_loneAlt = false;
};
