#pragma once

#include "frame/ResultsDrop.h"

#include <QObject>

class AnalyzerFrame;

// "Undo last change" in the context menu, Ctrl+Z: the last change of the history (a draw entered or corrected, an
// import, a removal, an earlier undo) taken back. The newest kept version is put back once the user confirms what it
// undoes; the undo is a change with a version of its own, so it can be undone in turn. Open views close, as after an
// import.
class HistoryUndo final : public QObject {
public:
    explicit HistoryUndo(AnalyzerFrame& frame);

    // The frame's asker is a message box; tests answer for the user.
    void SetAsker(ResultsDrop::Asker asker) { m_asker = std::move(asker); }

    void UndoLastChange();

private:
    AnalyzerFrame& m_frame;
    ResultsDrop::Asker m_asker;
};
