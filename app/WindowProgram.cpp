#include "app/WindowProgram.h"

#include "qt/AnalyzerFrame.h"
#include "qt/FirstFrameQuit.h"
#include "qt/HistoryFileStore.h"
#include "qt/ProgramStyle.h"
#include "qt/ResultsDrop.h"
#include "windowing/RandomSource.h"

#include <QApplication>
#include <QTimer>

int WindowProgram::Run(FirstFrame firstFrame, const std::optional<QString>& resultsFile)
{
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    const Locking locking = store.TakeLock();
    if (locking.outcome == LockOutcome::HeldByAnotherCopy)
        return 0;

    ClockRandomSource random;
    HistoryLoading loading = store.Load();
    ProgramStyle::Install();
    AnalyzerFrame frame(random, std::move(loading.history));
    frame.Application().SetHistoryStore(&store);
    frame.move(0, 0);
    if (firstFrame == FirstFrame::Quit)
        new FirstFrameQuit(*frame.CanvasWidget());
    frame.show();
    QTimer::singleShot(0, &frame, [&frame, message = loading.message, lockNotice = store.LockNotice(), resultsFile] {
        if (!message.empty())
            frame.ShowMessage(MessageKind::Warning, "History file not used", message);
        if (!lockNotice.empty())
            frame.ShowMessage(MessageKind::Warning, "Draws will not be saved", lockNotice);
        if (resultsFile)
            frame.Drop().Import(*resultsFile);
    });
    QApplication::exec();
    return 0;
}
