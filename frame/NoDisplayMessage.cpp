/*
 * Holds back Qt's messages between Install and Remove, which must enclose the QApplication
 * constructor, and replays them in order afterwards. A fatal message about the platform plugin
 * ends the program at once with a plain sentence, and the held messages are dropped.
 */
#include "frame/NoDisplayMessage.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
const char* programName = "";
std::vector<HeldMessage>& Held()
{
    static std::vector<HeldMessage> held;
    return held;
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
        std::fprintf(stderr,
                     "%s: there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY names one "
                     "that can be reached).\n",
                     programName);
        std::fflush(stderr);
        // Ends without running destructors or exit handlers, since the application is still half
        // constructed.
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // Any other failure to start is Qt's own to tell, with what came before it.
        NoDisplayMessage::Remove();
        // Qt aborts after a fatal message's handler returns, so the held ones had to go out before
        // this.
        previousHandler(type, context, text);
        return;
    }
    // The category is copied because the context's pointers need not outlive this call.
    Held().push_back({type, QString::fromLatin1(context.category), text});
}

} // namespace

void NoDisplayMessage::Install(const char* program)
{
    programName = program;
    previousHandler = qInstallMessageHandler(Hold);
}

void NoDisplayMessage::Remove()
{
    qInstallMessageHandler(previousHandler);
    std::vector<HeldMessage> held;
    held.swap(Held());
    for (const HeldMessage& message : held) {
        // The context stores just the pointer, so these bytes must live until the handler returns.
        const QByteArray category = message.category.toLatin1();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        previousHandler(message.type, context, message.text);
    }
}
