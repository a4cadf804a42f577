#include "windowing/RandomSource.h"
#include "qt/AnalyzerFrame.h"
#include "qt/FirstFrameQuit.h"
#include "qt/HistoryFileStore.h"
#include "qt/SingleCopyLock.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-lotto-analyzer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));

    SingleCopyLock lock;
    if (lock.Acquire() == LockOutcome::HeldByAnotherCopy)
        return 0;

    ClockRandomSource random;
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    HistoryLoading loading = store.Load();
    AnalyzerFrame frame(random, std::move(loading.history));
    frame.Application().SetHistoryStore(&store);
    frame.move(0, 0);
    if (QCoreApplication::arguments().contains(QStringLiteral("--quit-after-first-frame")))
        new FirstFrameQuit(*frame.CanvasWidget());
    frame.show();
    if (loading.outcome == LoadOutcome::Damaged) {
        QTimer::singleShot(0, &frame, [&frame, message = loading.message] {
            frame.ShowMessage(MessageKind::Warning, "History file not used", message);
        });
    }
    QApplication::exec();
    return 0;
}
