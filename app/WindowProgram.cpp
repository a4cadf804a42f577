#include "app/WindowProgram.h"

#include "app/StandardStreams.h"

#include "qt/AnalyzerFrame.h"
#include "qt/FirstFrameQuit.h"
#include "qt/HistoryFileStore.h"
#include "qt/ProgramStyle.h"
#include "qt/ResultsDrop.h"
#include "qt/RunningCopy.h"
#include "windowing/RandomSource.h"

#include <QApplication>
#include <QTimer>

int WindowProgram::Run(FirstFrame firstFrame, const std::optional<QString>& resultsFile)
{
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    const Locking locking = store.TakeLock();
    if (locking.outcome == LockOutcome::HeldByAnotherCopy) {
        if (RunningCopy::AskToRaise(HistoryFileStore::UserDataFolder()) == RunningCopy::RaiseOutcome::Unreachable)
            StandardStreams::WriteError("lotto-analyzer: a copy is already running on "
                                        + HistoryFileStore::UserDataFolder().toStdString() + "\n");
        return 0;
    }

    ClockRandomSource random;
    HistoryLoading loading = store.Load();
    ProgramStyle::Install();
    AnalyzerFrame frame(random, std::move(loading.history));
    frame.Application().SetHistoryStore(&store);
    frame.move(0, 0);
    if (firstFrame == FirstFrame::Quit)
        new FirstFrameQuit(*frame.CanvasWidget());
    new RunningCopy(frame, HistoryFileStore::UserDataFolder()); // the frame owns it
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
