#include "frame/HistoryUndo.h"

#include "frame/AnalyzerFrame.h"
#include "windowing/AnalyzerApplication.h"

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
    HistoryChanges& changes = application.Changes();
    // A change that lands while the question is open (a results file handed over) is
    // not undone on an answer given for the history before it: the question is asked
    // again, naming the change the undo would take back now.
    std::string preface;
    for (;;) {
        const PlannedChange planned = changes.PlanUndo();
        if (!planned.change) {
            if (planned.refusal == PlanRefusal::NothingToDo)
                m_frame.ShowMessage(MessageKind::Information, kTitle, preface + planned.problem);
            else
                m_frame.ShowMessage(MessageKind::Warning, kTitle,
                                    preface + planned.problem + "\n\nThe history is unchanged.");
            return;
        }
        const HistoryChange& undo = *planned.change;
        const HistoryDifference undone =
            HistoryDifference::Between(undo.after.DrawArchive(), changes.History().DrawArchive());
        const std::string unsaved =
            changes.UnsavedProblem().empty()
                ? std::string()
                : "\n\nThe draws entered since the last save that failed are not on disk, and the undo drops them.";
        std::string question = preface;
        question.append("Undo the ").append(undo.version->change).append(", saved ").append(undo.version->time);
        question.append(": ").append(undone.Words());
        question.append("?\n\nThe undo can itself be undone. Open views close, since the history under them changes.");
        question.append(unsaved);
        if (m_asker(kTitle, question, {"Undo"}) != 0 || !m_frame.MayCloseViews(m_asker, kTitle))
            return;
        if (application.Commit(undo, "The change was not undone").outcome != CommitOutcome::Stale)
            return;
        preface = "The history changed while the question was open.\n\n";
    }
}
