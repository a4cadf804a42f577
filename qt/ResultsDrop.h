#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class AnalyzerFrame;

// Results files dropped onto the frame, whichever window is on top: the file is
// read and merged with the running history, the summary shown, and the import
// saved only once the user confirms. Conflicting draws are replaced only when the
// confirmation says so; a faulty file is reported and changes nothing.
class ResultsDrop final : public QObject {
public:
    // Asks the user; true imports. The frame's is a message box with Import and Cancel.
    using Confirmer = std::function<bool(const std::string& title, const std::string& text)>;

    explicit ResultsDrop(AnalyzerFrame& frame);

    void SetConfirmer(Confirmer confirmer) { m_confirmer = std::move(confirmer); }

    // Reads, shows and, once confirmed, imports the results file at `path`.
    void Import(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnalyzerFrame& m_frame;
    Confirmer m_confirmer;
};
