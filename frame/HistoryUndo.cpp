/*
 * Finds the first kept version that differs from the running draws, asks the user, has the store
 * restore it, and then shows it in the application. The order matters: the running history is
 * replaced after the store has accepted the change, so a refusal or a failed save leaves it as it
 * was.
 */
#include "frame/HistoryUndo.h"

#include "frame/AnalyzerFrame.h"
#include "history/HistoryDifference.h"
#include "windowing/AnalyzerApplication.h"

#include <algorithm>

namespace {

constexpr const char* kTitle = "Undo last change";

} // namespace

HistoryUndo::HistoryUndo(AnalyzerFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
    , m_asker(ResultsDrop::FrameAsker(frame))
{
}

void HistoryUndo::UndoLastChange()
{
    AnalyzerApplication& application = m_frame.Application();
    HistoryStore* store = application.Store();
    // Without a store the list is empty, and the user gets the same message as when no version has
    // been kept.
    const std::vector<HistoryVersion> versions = store != nullptr ? store->Versions() : std::vector<HistoryVersion>{};
    if (versions.empty()) {
        m_frame.ShowMessage(MessageKind::Information, kTitle,
                            "There is no change to undo: a version of the history is kept before every change "
                            "saved, and none has been kept yet.");
        return;
    }
    // A version whose draws are the ones running now stands for a change that never
    // took effect (a save cut off after its version was kept): undoing it would do
    // nothing, so the undo reaches back to the change before it.
    const auto current = application.State().history.DrawArchive();
    // The search runs from the front of the list and takes the first match as the newest. A
    // version that could not be read also matches, so the undo stops there with its problem
    // instead of silently passing over it to an older one.
    const auto undoable = std::find_if(versions.begin(), versions.end(), [current](const HistoryVersion& version) {
        return !version.history || !HistoryDifference::Between(version.history->DrawArchive(), current).IsEmpty();
    });
    if (undoable == versions.end()) {
        m_frame.ShowMessage(MessageKind::Information, kTitle,
                            "There is no change to undo: every kept version holds the draws the analyzer has now.");
        return;
    }
    const HistoryVersion& newest = *undoable;
    if (!newest.history) {
        m_frame.ShowMessage(MessageKind::Warning, kTitle,
                            "The last change cannot be undone: " + newest.problem + ".\n\nThe history is unchanged.");
        return;
    }
    const HistoryDifference difference = HistoryDifference::Between(newest.history->DrawArchive(), current);
    // The warning is added when an earlier save failed, because the restored version lacks those
    // draws and no file holds them.
    const std::string unsaved =
        application.UnsavedProblem().empty()
            ? std::string()
            : "\n\nThe draws entered since the last save that failed are not on disk, and the undo drops them.";
    const std::string question =
        "Undo the " + newest.change + ", saved " + newest.time + ": " + difference.Words()
        + "?\n\nThe undo can itself be undone. Open views close, since the history under them changes." + unsaved;
    // The answer is the position of the chosen button; "Undo" is the sole choice and so 0, and any
    // other answer cancels.
    if (m_asker(kTitle, question, {"Undo"}) != 0)
        return;
    const HistorySaving saving = store->Restore(newest, "undo of " + newest.change);
    if (saving.outcome == SaveOutcome::Failed) {
        m_frame.ShowMessage(MessageKind::Error, "The change was not undone",
                            saving.problem + "\n\nThe history is unchanged.");
        return;
    }
    application.ShowChangedHistory(*newest.history);
}
