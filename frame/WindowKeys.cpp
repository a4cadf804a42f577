#include "frame/WindowKeys.h"

#include "frame/AnalyzerFrame.h"
#include "frame/ContextMenu.h"
#include "windowing/ViewWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <optional>

namespace {

std::optional<ViewKey> ViewKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return ViewKey::Left;
    case Qt::Key_Right: return ViewKey::Right;
    case Qt::Key_Up: return ViewKey::Up;
    case Qt::Key_Down: return ViewKey::Down;
    case Qt::Key_PageUp: return ViewKey::PageUp;
    case Qt::Key_PageDown: return ViewKey::PageDown;
    case Qt::Key_Home: return ViewKey::Home;
    case Qt::Key_End: return ViewKey::End;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ViewKey::Enter;
    case Qt::Key_Backspace: return ViewKey::Backspace;
    default: return std::nullopt;
    }
}

bool HasButton(const ViewWindow& window, ButtonId id)
{
    const auto& buttons = window.Buttons();
    return std::any_of(buttons.begin(), buttons.end(), [id](const ButtonSpec& button) { return button.id == id; });
}

// Up and + stand for "Number UP", Down and - for "Number DOWN"; + and - are taken
// with Shift too, which some keyboards need for them.
std::optional<ButtonId> NumberStepOf(int key, Qt::KeyboardModifiers modifiers)
{
    const bool plain = modifiers == Qt::NoModifier;
    const bool shifted = modifiers == Qt::ShiftModifier;
    switch (key) {
    case Qt::Key_Up: return plain ? std::optional(ButtonId::NumberUp) : std::nullopt;
    case Qt::Key_Down: return plain ? std::optional(ButtonId::NumberDown) : std::nullopt;
    case Qt::Key_Plus: return plain || shifted ? std::optional(ButtonId::NumberUp) : std::nullopt;
    case Qt::Key_Minus: return plain || shifted ? std::optional(ButtonId::NumberDown) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace

WindowKeys::WindowKeys(AnalyzerFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
{
    m_pause.setSingleShot(true);
    m_pause.setInterval(kDigitPauseMs);
    connect(&m_pause, &QTimer::timeout, this, &WindowKeys::FinishNumber);
    qApp->installEventFilter(this);
}

void WindowKeys::EndPause()
{
    FinishNumber();
}

void WindowKeys::Forget()
{
    m_pause.stop();
    m_typing.Finish();
}

void WindowKeys::CloseTop(AnalyzerApplication& application)
{
    const ViewWindow& top = application.TopWindow();
    for (ButtonId exit : {ButtonId::LeaveSubView, ButtonId::ExitView}) {
        if (HasButton(top, exit)) {
            application.PressButton(exit);
            return;
        }
    }
}

void WindowKeys::Help(AnalyzerApplication& application)
{
    application.ChooseMenuItem(application.TopWindow().Descriptor().help);
}

void WindowKeys::FinishNumber()
{
    m_pause.stop();
    if (const std::optional<int> number = m_typing.Finish())
        m_frame.Application().TypeNumber(*number);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::MouseButtonPress)
        return false;
    if (auto* menu = qobject_cast<QMenu*>(watched); menu != nullptr && type == QEvent::KeyPress)
        return MoveBetweenMenus(*menu, static_cast<QKeyEvent*>(event)->key());
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the frame's own widgets: a dialog, a menu and the menu bar in use keep their keys.
    if (widget == nullptr || widget->window() != &m_frame || QApplication::activePopupWidget() != nullptr
        || QApplication::activeModalWidget() != nullptr || qobject_cast<QMenuBar*>(widget) != nullptr)
        return false;
    if (type == QEvent::MouseButtonPress) {
        // A click ends a number typed before it, so the two never run together.
        m_loneAlt = false;
        FinishNumber();
        return false;
    }
    const auto* press = static_cast<QKeyEvent*>(event);
    if (type == QEvent::KeyRelease) {
        if (press->key() == Qt::Key_Alt && m_loneAlt && !press->isAutoRepeat()) {
            m_loneAlt = false;
            OpenMenuBar();
            return true;
        }
        return false;
    }
    // Whether the press of Alt itself carries its modifier differs between platforms.
    if (press->key() == Qt::Key_Alt) {
        m_loneAlt = (press->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        return false;
    }
    m_loneAlt = false;
    return KeyPressed(press->key(), press->modifiers() & ~Qt::KeypadModifier);
}

// A key is delivered to each widget up from the focus until one takes it, so a key the
// window has no use for may come here more than once; only one it takes changes anything.
bool WindowKeys::KeyPressed(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier) {
        m_frame.ContextMenus().Show(m_frame.CanvasWidget()->mapToGlobal(QPoint(0, 0)));
        return true;
    }
    if (const std::optional<ButtonId> step = NumberStepOf(key, modifiers);
        step && HasButton(m_frame.Application().TopWindow(), *step)) {
        FinishNumber();
        m_frame.Application().PressButton(*step);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    if (key == Qt::Key_F10) {
        OpenMenuBar();
        return true;
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        m_pause.stop();
        if (const std::optional<int> number = m_typing.Digit(key - Qt::Key_0))
            m_frame.Application().TypeNumber(*number);
        else
            m_pause.start();
        return true;
    }
    const bool pending = m_typing.Pending();
    // Where numbers are typed, the keys that end one are the window's alone: a Space that
    // comes after two digits already ended the number must not press the focused button.
    const bool typedHere = m_frame.Application().TakesTypedNumbers();
    if (key == Qt::Key_Space || ((key == Qt::Key_Return || key == Qt::Key_Enter) && pending)) {
        // Elsewhere a Space that ends no number stays the focused button's.
        FinishNumber();
        return pending || typedHere;
    }
    if (key == Qt::Key_Backspace && pending) {
        // Takes back the digit, not a number chosen before it.
        Forget();
        return true;
    }
    const std::optional<ViewKey> viewKey = ViewKeyOf(key);
    if (!viewKey)
        return false;
    FinishNumber();
    const bool taken = m_frame.Application().KeyDown(*viewKey) == KeyOutcome::Taken;
    return taken || (typedHere && *viewKey == ViewKey::Enter);
}

namespace {

QMenu* HelpMenuOf(QMenuBar& bar)
{
    auto* help = qobject_cast<QToolButton*>(bar.cornerWidget(Qt::TopRightCorner));
    return help != nullptr ? help->menu() : nullptr;
}

void PopUpHelp(QMenuBar& bar)
{
    auto* help = qobject_cast<QToolButton*>(bar.cornerWidget(Qt::TopRightCorner));
    if (help != nullptr && help->menu() != nullptr)
        help->menu()->popup(help->mapToGlobal(QPoint(0, help->height())));
}

} // namespace

bool WindowKeys::MoveBetweenMenus(QMenu& menu, int key)
{
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return false;
    QMenuBar* bar = m_frame.menuBar();
    const QList<QAction*> menus = bar->actions();
    QMenu* help = HelpMenuOf(*bar);
    if (menus.isEmpty() || help == nullptr)
        return false;
    if (&menu == help) {
        menu.close();
        bar->setActiveAction(key == Qt::Key_Left ? menus.constLast() : menus.constFirst());
        return true;
    }
    // Right on an item with a sub-menu opens the sub-menu, as in any menu.
    const QAction* active = menu.activeAction();
    const bool opensSubMenu = key == Qt::Key_Right && active != nullptr && active->menu() != nullptr;
    const bool leavesTheBar = (key == Qt::Key_Right && menu.menuAction() == menus.constLast())
                              || (key == Qt::Key_Left && menu.menuAction() == menus.constFirst());
    if (opensSubMenu || !leavesTheBar)
        return false;
    menu.close();
    PopUpHelp(*bar);
    return true;
}

// The first menu of the bar, or the Help menu in a window that has only that one.
void WindowKeys::OpenMenuBar()
{
    FinishNumber();
    QMenuBar* bar = m_frame.menuBar();
    if (!bar->actions().isEmpty()) {
        bar->setActiveAction(bar->actions().constFirst());
        return;
    }
    PopUpHelp(*bar);
}
