#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class AnalyzerFrame;

// Results files dropped onto the frame, whichever window is on top: the file is
// read and merged with the running history, the summary shown, and the import
// saved only once the user confirms. Conflicting draws keep their held numbers unless
// the user chooses to replace them; slashed dates that read either way are read as the user
// says. A faulty file is reported and changes nothing.
class ResultsDrop final : public QObject {
public:
    // Asks the user to take one of the choices: its index, or -1 for Cancel. The
    // frame's is a message box with a button per choice and Cancel.
    using Asker = std::function<int(const std::string& title, const std::string& text,
                                    const std::vector<std::string>& choices)>;

    explicit ResultsDrop(AnalyzerFrame& frame);

    void SetAsker(Asker asker) { m_asker = std::move(asker); }

    // The frame's asker: a message box over it, the first choice the default button.
    static Asker FrameAsker(AnalyzerFrame& frame);

    // Reads, shows and, once confirmed, imports the results file at `path`.
    void Import(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnalyzerFrame& m_frame;
    Asker m_asker;
};
