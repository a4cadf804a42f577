/*
 * Hosts the analyzer application in a Qt main window: menu, button and mouse events go to the
 * application, which calls back into the frame to change windows, repaint or show messages. All
 * drawing goes into one backing image, and the canvas widget copies that image to the screen. A
 * chart repaint is only marked when asked for and done when the image is next read, while a change
 * of the top window repaints everything at once. Menus and buttons are rebuilt for each new top
 * window, so pointers to them do not outlast it.
 */
#include "frame/AnalyzerFrame.h"

#include "frame/ActionAnswer.h"
#include "frame/BrowseDrawsWindow.h"
#include "frame/CanvasAccessible.h"
#include "frame/ContextMenu.h"
#include "frame/DrawFiles.h"
#include "frame/HelpDialogs.h"
#include "frame/HistoryUndo.h"
#include "frame/PictureShortcuts.h"
#include "frame/ResultsDrop.h"
#include "frame/UserGuide.h"
#include "frame/WindowKeys.h"
#include "render/EmbeddedFonts.h"
#include "render/ProgramResources.h"
#include "render/QtCanvas.h"
#include "render/WindowPicture.h"
#include "views/WindowRegistry.h"
#include "windowing/ViewWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {

// Presents the backing image and turns left-button presses into clicks.
class CanvasSurface final : public QWidget {
public:
    CanvasSurface(AnalyzerFrame& frame, QWidget* parent)
        : QWidget(parent)
        , m_frame(frame)
    {
        setFixedSize(kCanvasWidth, kCanvasHeight);
        // paintEvent covers the whole widget with the image, so Qt need not erase the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Reading the image through the frame first carries out a pending chart paint, so the
        // screen does not get a stale chart.
        painter.drawImage(QPoint(0, 0), m_frame.BackingImage());
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint at = event->position().toPoint();
        m_frame.Application().LeftButtonDown(at.x(), at.y());
    }

private:
    AnalyzerFrame& m_frame;
};

// Builds a pop-up with its nested ones, which come before its items. All levels enter their
// actions in the same map; if a command occurs twice, both entries work but the map keeps the
// later one, and only that one is found by MenuAction or enabled and disabled.
QMenu* BuildPopup(const MenuPopup& popup, QWidget* parent, std::map<CommandId, QAction*>& actions,
                  AnalyzerApplication& application)
{
    auto* menu = new QMenu(QString::fromStdString(popup.caption), parent);
    for (const auto& sub : popup.subPopups)
        menu->addMenu(BuildPopup(sub, menu, actions, application));
    for (const auto& item : popup.items) {
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        actions[item.command] = action;
        // The command is copied because the item belongs to the resource being walked; the
        // application is held by reference and must be alive when the action is triggered.
        QObject::connect(action, &QAction::triggered, menu,
                         [&application, command = item.command] { application.ChooseMenuItem(command); });
    }
    return menu;
}

} // namespace

// The order of construction matters. The canvas, the key handler and the context menu come before
// Start, because TopWindowChanged uses the latter two without a null test and puts its buttons on
// the canvas. The answer comes after it, since its constructor needs the application.
AnalyzerFrame::AnalyzerFrame(RandomSource& random, DrawHistory history)
    : m_font(ProgramFont())
{
    setWindowIcon(ApplicationIcon());
    setFont(m_font);
    // The image has real screen pixels but is drawn in canvas units: at a ratio of 2, a canvas of
    // 600 by 400 would have 1200 by 800 pixels.
    const qreal ratio = devicePixelRatioF();
    m_backing = QImage(QSize(kCanvasWidth, kCanvasHeight) * ratio, QImage::Format_RGB32);
    m_backing.setDevicePixelRatio(ratio);
    m_backing.fill(QtCanvas::ToQColor(Colour::LightGrey));
    m_canvas = new CanvasSurface(*this, this);
    setCentralWidget(m_canvas);
    CanvasAccessible::Register(*m_canvas, *this);
    m_dialogRunner = [](QWidget* owner, CommandId command) { ShowHelpDialog(owner, command); };
    m_messagePresenter = [this](MessageKind kind, const std::string& title, const std::string& text) {
        const QString qtitle = QString::fromStdString(title);
        const QString qtext = QString::fromStdString(text);
        switch (kind) {
        case MessageKind::Information: QMessageBox::information(this, qtitle, qtext); break;
        case MessageKind::Warning: QMessageBox::warning(this, qtitle, qtext); break;
        case MessageKind::Error: QMessageBox::critical(this, qtitle, qtext); break;
        }
    };
    m_pictures = new PictureShortcuts(*this);
    m_contextMenu = new ContextMenu(*this);
    m_files = new DrawFiles(*this);
    m_keys = new WindowKeys(*this);
    // Construction and Start are separate steps because the frame's callbacks go through
    // m_application, which is not set until make_unique has returned.
    m_application = std::make_unique<AnalyzerApplication>(*this, random, std::move(history));
    m_application->Start(DescriptorOf(ViewCode::MainOnly));
    m_drop = new ResultsDrop(*this);
    m_undo = new HistoryUndo(*this);
    m_answer = new ActionAnswer(*this);
    m_quitAsker = ResultsDrop::FrameAsker(*this);
}

AnalyzerFrame::~AnalyzerFrame()
{
    // The browse window shows the application's history, so it goes first; then the
    // windows go before the widgets they reach through this frame.
    delete m_browser;
    m_browser = nullptr;
    m_application.reset();
}

BrowseDrawsWindow& AnalyzerFrame::Browser()
{
    if (m_browser == nullptr)
        m_browser = new BrowseDrawsWindow(*this);
    return *m_browser;
}

const QImage& AnalyzerFrame::BackingImage()
{
    FlushPendingPaint();
    return m_backing;
}

UserGuide& AnalyzerFrame::Guide()
{
    if (m_guide == nullptr)
        m_guide = new UserGuide(*this);
    return *m_guide;
}

// Null if the current window's menu lacks the command. The pointer holds only until the next
// RebuildMenu, so look it up again rather than keep it.
QAction* AnalyzerFrame::MenuAction(CommandId command) const
{
    const auto found = m_actions.find(command);
    return found == m_actions.end() ? nullptr : found->second;
}

QPushButton* AnalyzerFrame::Button(ButtonId id) const
{
    const auto found = m_buttons.find(id);
    return found == m_buttons.end() ? nullptr : found->second;
}

void AnalyzerFrame::FlushPendingPaint()
{
    // A request made before the application exists stays pending instead of being lost.
    if (!m_chartPaintPending || !m_application)
        return;
    // Cleared before painting, so a repaint asked for during Paint stays marked for the next read.
    m_chartPaintPending = false;
    QtCanvas canvas(m_backing, m_font,
                    QRect(ChartArea::kLeft, ChartArea::kTop, ChartArea::kRight - ChartArea::kLeft,
                          ChartArea::kBottom - ChartArea::kTop));
    m_application->Paint(canvas);
}

void AnalyzerFrame::PaintWhole()
{
    // The whole window is painted here, chart included, so a pending chart paint would be work
    // done twice.
    m_chartPaintPending = false;
    PaintTopWindow(*m_application, m_font, m_backing);
    if (m_canvas != nullptr) {
        m_canvas->update();
        CanvasAccessible::Changed(*m_canvas, QAccessible::NameChanged);
        CanvasAccessible::Changed(*m_canvas, QAccessible::DescriptionChanged);
    }
}

// The title, menu and buttons are renewed before the paint, and the answer is placed last, since
// it must be raised above the new buttons.
void AnalyzerFrame::TopWindowChanged()
{
    const ViewWindow& top = m_application->TopWindow();
    setWindowTitle(QString::fromStdString(top.Caption()));
    RebuildMenu();
    RebuildButtons();
    PaintWhole();
    m_keys->Forget();
    m_contextMenu->UpdateEnabled();
    // Null while the constructor is still running Start.
    if (m_answer != nullptr)
        m_answer->Place();
}

// True if the open views may be closed: at once when nothing is unsaved, otherwise only if the
// asker returns 0, the index of "Go On". Any other answer, such as a cancel, keeps them open.
bool AnalyzerFrame::MayCloseViews(const ResultsDrop::Asker& asker, const std::string& title) const
{
    const std::string work = m_application->UnsavedWork();
    if (work.empty())
        return true;
    return asker(title,
                 "Open views close when the history changes, and " + work
                     + " are not saved yet.\n\nGo on and lose them, or cancel and save them first.",
                 {"Go On"})
           == 0;
}

void AnalyzerFrame::contextMenuEvent(QContextMenuEvent* event)
{
    m_contextMenu->Show(event->globalPos());
    event->accept();
}

void AnalyzerFrame::RebuildMenu()
{
    // These pointers belong to the old pop-ups, so they go before those are handed over for
    // deletion.
    m_actions.clear();
    QMenuBar* bar = menuBar();
    bar->clear();
    // The old pop-ups may be running the action that led here: let it finish first.
    for (QMenu* old : m_menus)
        old->deleteLater();
    m_menus.clear();
    if (QWidget* old = bar->cornerWidget(Qt::TopRightCorner); old != nullptr) {
        // Deletion waits for the event loop, so the old corner button is hidden now or it would
        // stay visible until then.
        old->hide();
        old->deleteLater();
    }
    const MenuResource& resource = m_application->TopWindow().Menu();
    // Every pop-up but the last goes into the bar: of four, indexes 0 to 2. Writing index + 1
    // instead of size() - 1 also keeps an empty list right, where the unsigned subtraction would
    // wrap round.
    for (std::size_t index = 0; index + 1 < resource.popups.size(); ++index) {
        QMenu* menu = BuildPopup(resource.popups[index], this, m_actions, *m_application);
        m_menus.push_back(menu);
        bar->addMenu(menu);
    }
    // A bar holding only "Help" keeps the height of one with pop-ups, so every
    // window has the same canvas in the same place: the height of the first bar that
    // holds pop-ups (the main window's), measured before "Help" joins it.
    static int barHeight = 0;
    if (barHeight == 0 && !bar->actions().isEmpty())
        barHeight = bar->sizeHint().height();
    // Reached if the first window shown has no pop-ups in its bar; a throwaway bar with one entry
    // then supplies the height. As the value is static, it is measured once and shared by all
    // frames.
    if (barHeight == 0) {
        QMenuBar probe;
        probe.addMenu(QStringLiteral("About"));
        barHeight = probe.sizeHint().height();
    }
    if (!resource.popups.empty()) {
        QMenu* menu = BuildPopup(resource.popups.back(), this, m_actions, *m_application);
        m_menus.push_back(menu);
        // The last pop-up, "Help", stands at the right end of the bar.
        auto* help = new QToolButton(bar);
        help->setText(menu->title());
        help->setMenu(menu);
        help->setPopupMode(QToolButton::InstantPopup);
        help->setAutoRaise(true);
        help->setFocusPolicy(Qt::NoFocus);
        help->setStyleSheet(
            QStringLiteral("QToolButton { border: none; padding: 2px 6px; } QToolButton::menu-indicator { image: none; "
                           "width: 0px; }"));
        bar->setCornerWidget(help, Qt::TopRightCorner);
        help->show();
    }
    bar->setFixedHeight(barHeight);
    // New actions start enabled, so the window's own states are applied once all of them are in
    // the map.
    MenuStateChanged();
    // The frame is exactly the canvas plus the bar, and cannot be resized by the user.
    setFixedSize(kCanvasWidth, kCanvasHeight + barHeight);
}

void AnalyzerFrame::RebuildButtons()
{
    // The button whose click led here may still be sending its signal. Deleting it at once would
    // destroy the sender in the middle of that, so it is hidden now and deleted from the event
    // loop.
    for (auto& [id, button] : m_buttons) {
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    for (const ButtonSpec& control : m_application->TopWindow().Buttons()) {
        auto* button = new QPushButton(QString::fromStdString(control.text), m_canvas);
        button->setGeometry(control.x, control.y, control.width, control.height);
        button->setAutoDefault(false);
        button->setDefault(false);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
        connect(button, &QPushButton::clicked, this, [this, id = control.id] { m_application->PressButton(id); });
        m_buttons[control.id] = button;
    }
}

void AnalyzerFrame::MenuStateChanged()
{
    const ViewWindow& top = m_application->TopWindow();
    for (auto& [command, action] : m_actions)
        action->setEnabled(top.IsMenuItemEnabled(command));
    m_contextMenu->UpdateEnabled();
}

// Only marks the chart as out of date and asks for a paint event. Ten calls before the next read
// of the image therefore cost one chart paint, done by FlushPendingPaint.
void AnalyzerFrame::InvalidateChartArea()
{
    m_chartPaintPending = true;
    if (m_canvas != nullptr) {
        m_canvas->update();
        CanvasAccessible::Changed(*m_canvas, QAccessible::DescriptionChanged);
    }
}

// Unlike InvalidateChartArea, this draws into the image before it returns, over what is already
// there; just the copy to the screen waits for the paint event.
void AnalyzerFrame::DrawNow(const std::function<void(Canvas&)>& draw)
{
    QtCanvas canvas(m_backing, m_font);
    draw(canvas);
    if (m_canvas != nullptr) {
        m_canvas->update();
        CanvasAccessible::Changed(*m_canvas, QAccessible::DescriptionChanged);
    }
}

void AnalyzerFrame::ShowDialog(CommandId command)
{
    if (m_dialogRunner)
        m_dialogRunner(this, command);
}

void AnalyzerFrame::ShowMessage(MessageKind kind, const std::string& title, const std::string& text)
{
    // A message is where outside text (a path, a system's reason) reaches the screen.
    EmbeddedFonts::Cover(QString::fromStdString(title + text));
    if (m_messagePresenter)
        m_messagePresenter(kind, title, text);
}

void AnalyzerFrame::Quit()
{
    // Goes through closeEvent like the window's own close button, so the question about unsaved
    // draws is asked here too.
    close();
}

void AnalyzerFrame::closeEvent(QCloseEvent* event)
{
    // Draws that a failed save left only in memory are not lost without a word.
    while (m_application && !m_application->UnsavedProblem().empty()) {
        const int choice = m_quitAsker("Draws not saved",
                                       "Draws you entered are not saved to disk:\n\n" + m_application->UnsavedProblem()
                                           + "\n\nClosing the analyzer now loses them.",
                                       {"Save Again", "Quit Without Saving"});
        if (choice == 1)
            break;
        if (choice != 0) {
            event->ignore();
            return;
        }
        if (m_application->SaveHistory() == SaveOutcome::Saved)
            break;
    }
    // Reached when nothing was unsaved, when a save succeeded, or when the user chose to quit
    // without one.
    QMainWindow::closeEvent(event);
}
