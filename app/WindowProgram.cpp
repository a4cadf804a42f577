#include "app/WindowProgram.h"

#include "qt/AnalyzerFrame.h"
#include "qt/FirstFrameQuit.h"
#include "qt/HistoryFileStore.h"
#include "qt/SingleCopyLock.h"
#include "windowing/RandomSource.h"

#include <QApplication>
#include <QTimer>

int WindowProgram::Run(FirstFrame firstFrame)
{
    SingleCopyLock lock;
    if (lock.Acquire() == LockOutcome::HeldByAnotherCopy)
        return 0;

    ClockRandomSource random;
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    HistoryLoading loading = store.Load();
    AnalyzerFrame frame(random, std::move(loading.history));
    frame.Application().SetHistoryStore(&store);
    frame.move(0, 0);
    if (firstFrame == FirstFrame::Quit)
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
