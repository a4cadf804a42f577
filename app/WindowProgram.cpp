/*
 * Runs the windowed program on the user's data folder, or hands over to the copy that already
 * holds its lock. In the second case that copy is asked to come forward and take the file, and no
 * window is made here. Otherwise the history is loaded, the frame is built around it and the event
 * loop runs until the program ends. A QApplication must exist before the call, as none is made
 * here.
 */
#include "app/WindowProgram.h"

#include "app/StandardStreams.h"
#include "frame/AnalyzerFrame.h"
#include "frame/FirstFrameQuit.h"
#include "frame/ProgramStyle.h"
#include "frame/ResultsDrop.h"
#include "frame/RunningCopy.h"
#include "history/ShownName.h"
#include "storage/HistoryFileStore.h"
#include "storage/PathName.h"
#include "windowing/RandomSource.h"

#include <QApplication>
#include <QTimer>

int WindowProgram::Run(FirstFrame firstFrame, const std::optional<std::string>& resultsFile)
{
    HistoryFileStore store(HistoryFileStore::UserDataFolder());
    const Locking locking = store.TakeLock();
    // The file's path is made absolute because the other copy may run in a different directory.
    if (locking.outcome == LockOutcome::HeldByAnotherCopy) {
        // The running copy imports a file given here, in its own import dialog.
        const std::string file = resultsFile ? AbsolutePath(*resultsFile) : std::string();
        if (RunningCopy::AskToRaise(store.Folder(), file) == RunningCopy::RaiseOutcome::Raised)
            return 0;
        const std::string folder = ShownName(store.Folder());
        // Without a file the notice is enough and the exit code is 0; with one, the import asked
        // for did not happen, so it is 1.
        if (!resultsFile) {
            StandardStreams::WriteError("lotto-analyzer: a copy is already running on " + folder + "\n");
            return 0;
        }
        StandardStreams::WriteError("lotto-analyzer: a copy is already running on " + folder
                                    + " and cannot be reached; " + ShownName(*resultsFile)
                                    + " was not imported: drop it onto that copy's window\n");
        return 1;
    }

    RunningCopy running(store.Folder());
    // The store and the random source are declared before the frame that uses them, so they are
    // destroyed after it.
    ClockRandomSource random;
    HistoryLoading loading = store.Load();
    ProgramStyle::Install();
    AnalyzerFrame frame(random, std::move(loading.history));
    frame.Application().SetHistoryStore(&store);
    frame.move(0, 0);
    if (firstFrame == FirstFrame::Quit)
        new FirstFrameQuit(*frame.CanvasWidget());
    running.RaiseWindow(frame);
    running.SetImporter([&frame](const std::string& path) { frame.Drop().Import(path); });
    frame.show();
    // The zero timer fires once the event loop runs, after show. Warnings come before the import,
    // and the texts are captured by value.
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
