#pragma once

#include "history/HistoryChanges.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <string>

class AnalyzerFrame;
class QLabel;

// The answer to an action that succeeded: a short message shown for a few seconds just
// above the window's buttons ("Figures copied"). The mouse goes through it, it never
// takes the focus, and it carries the text as its accessible name; the window keeps its
// size. Every change of the history is answered here as it runs. Failures keep their
// message boxes.
class ActionAnswer final : public QObject {
public:
    static constexpr int kShownMs = 4000;
    // Where an answer goes instead of the screen (the screenshot tool prints it).
    using Presenter = std::function<void(const std::string& text)>;
    // Whether Ctrl+Z can take a change back, so its answer says so.
    enum class Undoable : std::uint8_t { Yes, No };

    explicit ActionAnswer(AnalyzerFrame& frame);

    void Show(const std::string& text);
    // What is shown now; empty once it has gone.
    QString Shown() const;
    // The label the answers are shown in, built with the first one; none before it.
    const QLabel* Label() const { return m_label; }
    // Keeps the answer above the buttons of the window now on top.
    void Place();
    void SetPresenter(Presenter presenter) { m_presenter = std::move(presenter); }

    // The words for a change of the history, or none for a change that answers itself
    // (an entered draw closes the data entry's grid).
    static std::string ChangeWords(const HistoryChange& change, Undoable undoable);
    // "~/Pictures" for a folder under the home folder, the folder itself elsewhere.
    static std::string ShownFolder(const QString& folder);

private:
    QLabel& Built();
    void Hide();

    AnalyzerFrame& m_frame;
    QLabel* m_label = nullptr;
    QTimer m_timer;
    Presenter m_presenter;
    HistoryChanges::Token m_listening;
};
