/*
 * Starts the application, leaves at once if another copy holds the lock, and otherwise shows the
 * main window until the event loop ends.
 */
#include "shell/RandomSource.h"
#include "shell/qt/AnalyzerFrame.h"
#include "shell/qt/SingleCopyLock.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora-lotto-analyzer"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));

    SingleCopyLock lock;
    if (lock.Acquire() == LockOutcome::HeldByAnotherCopy)
        return 0;

    // Declared before the frame that is given it, so it is destroyed after it.
    ClockRandomSource random;
    AnalyzerFrame frame(random, DrawHistory::BuiltIn());
    frame.move(0, 0);
    frame.show();
    QApplication::exec();
    return 0;
}
