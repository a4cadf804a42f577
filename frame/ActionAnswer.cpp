/*
 * Puts a short message over the canvas and takes it away again when a timer runs out. A change of
 * the history arrives through the listener set up in the constructor, is turned into words by
 * ChangeWords, and goes to Show like any other answer. Show hands the text to a presenter if one
 * is set; otherwise it fills a label built on first use, places it above the button row and starts
 * the timer. The constructor reaches into the frame's application, so that must exist first.
 */
#include "frame/ActionAnswer.h"

#include "frame/AnalyzerFrame.h"
#include "history/ResultsDate.h"
#include "history/ShownName.h"
#include "render/EmbeddedFonts.h"
#include "windowing/ViewWindow.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>

#include <algorithm>
#include <cctype>

namespace {

// The gap between the answer and the buttons below it, and its least distance from
// the canvas's edges.
constexpr int kMargin = 6;

std::string Capitalised(std::string text)
{
    // The cast matters: toupper is undefined for a negative char, which a byte of a UTF-8 letter
    // can be. A text that starts with a digit stays as it is.
    if (!text.empty())
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// Starts with its own space and dash and is empty when nothing can be undone, so callers append it
// without a test.
std::string UndoHint(ActionAnswer::Undoable undoable, const char* what)
{
    return undoable == ActionAnswer::Undoable::Yes ? std::string(" \u2014 Ctrl+Z undoes ") + what : std::string();
}

} // namespace

ActionAnswer::ActionAnswer(AnalyzerFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(kShownMs);
    connect(&m_timer, &QTimer::timeout, this, &ActionAnswer::Hide);
    m_listening = frame.Application().Changes().Listen([this](const HistoryChange& change) {
        // Asked at each change rather than once: the hint depends on the history having a store at
        // that moment. Empty words, as for an entered draw, show nothing.
        const Undoable undoable = m_frame.Application().Changes().Store() != nullptr ? Undoable::Yes : Undoable::No;
        if (const std::string words = ChangeWords(change, undoable); !words.empty())
            Show(words);
    });
}

// A styled label costs a style sheet's parse, which a start that answers nothing need
// not pay.
QLabel& ActionAnswer::Built()
{
    if (m_label == nullptr) {
        m_label = new QLabel(m_frame.CanvasWidget());
        m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_label->setFocusPolicy(Qt::NoFocus);
        m_label->setStyleSheet(
            QStringLiteral("QLabel { background-color: rgba(32, 32, 32, 220); color: white; border-radius: 4px; "
                           "padding: 5px 12px; }"));
        m_label->hide();
    }
    return *m_label;
}

void ActionAnswer::Show(const std::string& text)
{
    // With a presenter set, no label is built and no timer runs, so Shown does not report this
    // text.
    if (m_presenter) {
        m_presenter(text);
        return;
    }
    const QString shown = QString::fromStdString(text);
    EmbeddedFonts::Cover(shown);
    QLabel& label = Built();
    label.setText(shown);
    label.setAccessibleName(shown);
    label.adjustSize();
    // Placed before it is shown, so the label does not flash at its previous position.
    Place();
    label.show();
    // Starting a running timer restarts it: an answer that replaces another after 3 seconds still
    // gets its full 4.
    m_timer.start();
    QAccessibleEvent alert(&label, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

QString ActionAnswer::Shown() const
{
    // A label inside a hidden window is not visible to Qt, so this is empty then as well, even
    // while the timer runs.
    return m_label != nullptr && m_label->isVisible() ? m_label->text() : QString();
}

void ActionAnswer::Hide()
{
    m_timer.stop();
    if (m_label == nullptr)
        return;
    m_label->hide();
    m_label->clear();
    m_label->setAccessibleName({});
}

void ActionAnswer::Place()
{
    if (m_label == nullptr)
        return;
    // The buttons in the canvas's lower half are the button row; the answer stands above
    // its highest one, or at the canvas's foot in a window without one.
    const QWidget& canvas = *m_frame.CanvasWidget();
    // In a canvas 400 high this starts at 394. Buttons at y 350 and 320 bring it to 344 and then
    // 314, while one at y 100 is in the upper half and does not count.
    int bottom = canvas.height() - kMargin;
    for (const ButtonSpec& button : m_frame.Application().TopWindow().Buttons())
        if (button.y >= canvas.height() / 2)
            bottom = std::min(bottom, button.y - kMargin);
    // A long answer is cut to the canvas less both margins: 588 in a canvas 600 wide, which the
    // centring below then puts at x 6.
    const int width = std::min(m_label->sizeHint().width(), canvas.width() - 2 * kMargin);
    const int height = m_label->sizeHint().height();
    m_label->setGeometry((canvas.width() - width) / 2, bottom - height, width, height);
    // Buttons rebuilt for a new window are younger children of the canvas and would otherwise lie
    // over the label.
    m_label->raise();
}

std::string ActionAnswer::ChangeWords(const HistoryChange& change, Undoable undoable)
{
    const HistoryDifference& difference = change.difference;
    switch (change.kind) {
    case ChangeKind::Entry: return {};
    case ChangeKind::Import: {
        std::string words = Capitalised(difference.Words());
        // The date is that of the last draw after the import, and is named only if draws were
        // added, not if they merely replaced others.
        if (difference.added > 0)
            words += ", newest " + ResultsDate::Words(change.after.TotalDraws() - 1);
        return words + UndoHint(undoable, "it");
    }
    case ChangeKind::Removal:
        // The removed draws are counted against the history as it was before: with 8,997 left and
        // 3 removed, the total passed is 9,000.
        return Capitalised(
                   HistoryChanges::NewestDraws(change.after.TotalDraws() + difference.removed, difference.removed))
               + " removed" + UndoHint(undoable, "it");
    case ChangeKind::Undo: {
        const std::string undone = change.version ? change.version->change : std::string("last change");
        return Capitalised(undone) + " undone: " + difference.Words() + UndoHint(undoable, "the undo");
    }
    case ChangeKind::Restore: return Capitalised(change.label) + ": " + difference.Words() + UndoHint(undoable, "it");
    }
    return {};
}

std::string ActionAnswer::ShownFolder(const QString& folder)
{
    const QString home = QDir::homePath();
    QString shown = QDir::cleanPath(folder);
    // The slash in the test keeps a sibling folder whole: with the home /home/user,
    // /home/user/Pictures becomes ~/Pictures but /home/user2 stays. A home of "/" is excepted, or
    // the root itself would show as "~".
    if (home != QStringLiteral("/") && (shown == home || shown.startsWith(home + QLatin1Char('/'))))
        shown = QStringLiteral("~") + shown.mid(home.size());
    return ShownName(QFile::encodeName(shown).toStdString());
}
