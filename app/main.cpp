<<<<<<< HEAD
#include "windowing/RandomSource.h"
#include "qt/AnalyzerFrame.h"
#include "qt/FirstFrameQuit.h"
#include "qt/HistoryFileStore.h"
#include "qt/NoDisplayMessage.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    NoDisplayMessage::Install("lotto-analyzer");
    QApplication application(argc, argv);
    NoDisplayMessage::Remove();
    QApplication::setApplicationName(QStringLiteral("velmora-lotto-analyzer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));

    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    const Locking locking = store.TakeLock();
    if (locking.outcome == LockOutcome::HeldByAnotherCopy)
        return 0;

    ClockRandomSource random;
    HistoryLoading loading = store.Load();
    AnalyzerFrame frame(random, std::move(loading.history));
    frame.Application().SetHistoryStore(&store);
    frame.move(0, 0);
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-frame")))
        new FirstFrameQuit(*frame.CanvasWidget());
    frame.show();
    QTimer::singleShot(0, &frame, [&frame, message = loading.message, lockProblem = locking.problem] {
        if (!message.empty())
            frame.ShowMessage(MessageKind::Warning, "History file not used", message);
        if (!lockProblem.empty())
            frame.ShowMessage(MessageKind::Warning, "Draws will not be saved", lockProblem);
    });
    QApplication::exec();
    return 0;
=======
#include "app/CommandLine.h"
#include "app/StandardStreams.h"

int main(int argc, char** argv)
{
    StandardStreams::Guard();
    return CommandLine::Run(argc, argv);
>>>>>>> main
}
