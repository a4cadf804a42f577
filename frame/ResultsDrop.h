#pragma once

#include <QObject>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class AnalyzerFrame;

class ResultsImportDialog;

// Results files dropped onto the frame, whichever window is on top, or chosen to be
// imported: the file is read and merged with the running history in the import
// dialog, which shows what the import would do and saves only once the user confirms.
// A file that fits no reading is reported and changes nothing.
class ResultsDrop final : public QObject {
public:
    // Asks the user to take one of the choices: its index, or -1 for Cancel.
    using Asker =
        std::function<int(const std::string& title, const std::string& text, const std::vector<std::string>& choices)>;
    // Runs the import dialog: true when the user chose "Import".
    using DialogRunner = std::function<bool(ResultsImportDialog& dialog)>;

    explicit ResultsDrop(AnalyzerFrame& frame);

    void SetDialogRunner(DialogRunner runner) { m_runner = std::move(runner); }
    // The frame's asker is a message box; tests answer for the user.
    void SetAsker(Asker asker) { m_asker = std::move(asker); }

    // A message box over the frame, the first choice the default button.
    static Asker FrameAsker(AnalyzerFrame& frame);

    // Reads the results file at `path` (its bytes, as the system names it), opens the
    // import dialog on it and imports what the user confirms: the one way into an
    // import from the GUI. One import dialog is open at a time: a file handed over
    // meanwhile waits, and its dialog opens once the one before has closed.
    void Import(const std::string& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ImportOne(const std::string& path);

    AnalyzerFrame& m_frame;
    DialogRunner m_runner;
    Asker m_asker;
    std::deque<std::string> m_waiting;
    bool m_importing = false;
};
