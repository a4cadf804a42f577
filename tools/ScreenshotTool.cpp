// Runs the real analyzer offscreen, performs a script of actions and writes PNGs of
// the window, its title bar included. docs/architecture.md gives the script format.

#include "frame/ActionAnswer.h"
#include "frame/AnalyzerFrame.h"
#include "frame/NoDisplayMessage.h"
#include "frame/ProgramStyle.h"
#include "render/PngFile.h"
#include "render/ProgramResources.h"
#include "storage/HistoryFileStore.h"
#include "windowing/RandomSource.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {

constexpr int kTitleBarHeight = 22;

// The frame, or the modal dialog over it, with a title bar drawn above it as the
// desktop would.
QImage Capture(QWidget& window)
{
    // On a scaled screen the grab is in device pixels; the shot keeps that resolution.
    const QPixmap body = window.grab();
    const qreal ratio = body.devicePixelRatio();
    const QSize size(window.width(), window.height() + kTitleBarHeight);
    QImage shot(size * ratio, QImage::Format_RGB32);
    shot.setDevicePixelRatio(ratio);
    QPainter painter(&shot);
    QLinearGradient gradient(0, 0, size.width(), 0);
    gradient.setColorAt(0, QColor(0, 0, 128));
    gradient.setColorAt(1, QColor(16, 132, 208));
    painter.fillRect(0, 0, size.width(), kTitleBarHeight, gradient);
    QFont font = ProgramFont();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, size.width() - 16, kTitleBarHeight), Qt::AlignVCenter | Qt::AlignLeft,
                     window.windowTitle());
    painter.drawPixmap(0, kTitleBarHeight, body);
    return shot;
}

QWidget* ActiveDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog != nullptr && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

class ScriptRunner {
public:
    ScriptRunner(AnalyzerFrame& frame, std::deque<QString> steps, bool trace)
        : m_frame(frame)
        , m_steps(std::move(steps))
        , m_trace(trace)
    {
    }

    // Each step runs from the event loop, so a step that opens a modal dialog lets
    // the next steps run inside the dialog's own loop.
    void Next()
    {
        if (m_steps.empty()) {
            QApplication::exit(m_failed ? 1 : 0);
            return;
        }
        const QString step = m_steps.front();
        m_steps.pop_front();
        QTimer::singleShot(0, [this] { Next(); });
        Run(step);
        if (m_trace) {
            std::printf("done: %s\n", qPrintable(step));
            std::fflush(stdout);
        }
    }

private:
    void Run(const QString& step)
    {
        const QStringList words = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = words.value(0);
        bool ok = true;
        if (verb == QLatin1String("button")) {
            // A script names buttons and menu items by their numbers.
            QPushButton* button = m_frame.Button(static_cast<ButtonId>(words.value(1).toInt(&ok)));
            if (button != nullptr)
                button->click();
            else
                Fail(step, "no such button on the top window");
        } else if (verb == QLatin1String("menu")) {
            QAction* action = m_frame.MenuAction(static_cast<CommandId>(words.value(1).toInt(&ok)));
            if (action != nullptr)
                action->trigger();
            else
                Fail(step, "no such menu item on the top window");
        } else if (verb == QLatin1String("click")) {
            m_frame.Application().LeftButtonDown(words.value(1).toInt(&ok), words.value(2).toInt(&ok));
        } else if (verb == QLatin1String("key")) {
            QWidget* target = ActiveDialog();
            if (target == nullptr)
                target = &m_frame;
            // "Escape" and "Enter" as before; any other key by its Qt name ("5", "Space", "PgUp").
            const QString name = words.value(1);
            const int key = name == QLatin1String("Escape")  ? Qt::Key_Escape
                            : name == QLatin1String("Enter") ? Qt::Key_Return
                            : name.isEmpty()                 ? 0
                                                             : QKeySequence::fromString(name)[0].key();
            if (key == 0 || key == Qt::Key_unknown) {
                Fail(step, "no such key");
            } else {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(target->focusWidget() != nullptr ? target->focusWidget() : target, &press);
            }
        } else if (verb == QLatin1String("shot")) {
            QWidget* target = ActiveDialog();
            if (target == nullptr) {
                m_frame.FlushPendingPaint();
                target = &m_frame;
            }
            Write(step, Capture(*target), words.value(1));
        } else if (verb == QLatin1String("canvas")) {
            Write(step, m_frame.BackingImage(), words.value(1));
        } else {
            Fail(step, "unknown step");
        }
        if (!ok)
            Fail(step, "a number is expected");
    }

    void Write(const QString& step, const QImage& picture, const QString& path)
    {
        const PngSaving saving = SavePng(picture, path);
        if (saving.outcome == PngOutcome::Failed)
            Fail(step, qPrintable(saving.problem));
    }

    void Fail(const QString& step, const char* why)
    {
        std::fprintf(stderr, "lotto-screenshot: %s: %s\n", qPrintable(step), why);
        m_failed = true;
    }

    AnalyzerFrame& m_frame;
    std::deque<QString> m_steps;
    bool m_trace = false;
    bool m_failed = false;
};

std::deque<QString> ReadSteps(const QString& text)
{
    std::deque<QString> steps;
    for (QString line : text.split(QRegularExpression(QStringLiteral("[;\n]")))) {
        line = line.trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            steps.push_back(line);
    }
    return steps;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    NoDisplayMessage::Install("lotto-screenshot");
    QApplication application(argc, argv);
    NoDisplayMessage::Remove();
    QApplication::setApplicationName(QStringLiteral("velmora-lotto-analyzer"));

    const QStringList arguments = QApplication::arguments();
    QString script;
    std::uint32_t seed = 1;
    bool userData = false;
    bool trace = false;
    bool answers = false;
    for (int index = 1; index < arguments.size(); ++index) {
        const QString& argument = arguments[index];
        if (argument == QLatin1String("-e") && index + 1 < arguments.size()) {
            script += arguments[++index] + QLatin1Char('\n');
        } else if (argument == QLatin1String("--seed") && index + 1 < arguments.size()) {
            seed = arguments[++index].toUInt();
        } else if (argument == QLatin1String("--user-data")) {
            userData = true;
        } else if (argument == QLatin1String("--trace")) {
            trace = true;
        } else if (argument == QLatin1String("--answers")) {
            answers = true;
        } else {
            QFile file(argument);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                std::fprintf(stderr, "lotto-screenshot: cannot read %s\n", qPrintable(argument));
                return 2;
            }
            script += QTextStream(&file).readAll() + QLatin1Char('\n');
        }
    }
    if (script.trimmed().isEmpty()) {
        std::fprintf(
            stderr,
            "usage: lotto-screenshot [--seed N] [--user-data] [--trace] [--answers] [-e 'step; step'] [SCRIPT]\n");
        return 2;
    }

    // With --user-data the tool starts from the user's history file and saves into
    // it, as the program does; otherwise it shows the built-in history and keeps
    // every change in memory, so pictures repeat.
    ClockRandomSource random(seed);
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    Locking locking{LockOutcome::Acquired, {}};
    if (userData)
        locking = store.TakeLock();
    if (locking.outcome == LockOutcome::HeldByAnotherCopy) {
        std::fprintf(stderr, "lotto-screenshot: another copy of the analyzer runs on %s\n", store.Folder().c_str());
        return 3;
    }
    HistoryLoading loading = userData ? store.Load() : HistoryLoading{LoadOutcome::Missing, DrawHistory::BuiltIn(), {}};
    ProgramStyle::Install();
    AnalyzerFrame frame(random, std::move(loading.history));
    if (userData)
        frame.Application().SetHistoryStore(&store);
    // Messages go to the standard output instead of a box that would stop the script.
    frame.SetMessagePresenter([](MessageKind, const std::string& title, const std::string& text) {
        std::printf("message: %s: %s\n", title.c_str(), text.c_str());
        std::fflush(stdout);
    });
    // Answers to actions are printed too, so shots stay as the screens are; --answers
    // shows them on the screen, where the shots hold them.
    if (!answers)
        frame.Answer().SetPresenter([](const std::string& text) {
            std::printf("answer: %s\n", text.c_str());
            std::fflush(stdout);
        });
    // A script that ends with draws a failed save left in memory ends without them, as
    // the question's second answer does; the question is printed as a message is.
    frame.SetQuitAsker([](const std::string& title, const std::string& text, const std::vector<std::string>& choices) {
        std::printf("question: %s: %s -> %s\n", title.c_str(), text.c_str(), choices.back().c_str());
        std::fflush(stdout);
        return static_cast<int>(choices.size()) - 1;
    });
    if (!loading.message.empty())
        frame.ShowMessage(MessageKind::Warning, "History file not used", loading.message);
    if (!store.LockNotice().empty())
        frame.ShowMessage(MessageKind::Warning, "Draws will not be saved", store.LockNotice());
    frame.show();
    ScriptRunner runner(frame, ReadSteps(script), trace);
    QTimer::singleShot(0, [&runner] { runner.Next(); });
    return QApplication::exec();
}
