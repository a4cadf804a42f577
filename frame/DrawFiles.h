#pragma once

#include <QObject>
#include <QString>

#include <functional>

class AnalyzerFrame;
class QWidget;

// Results files read in and the history written out from the running analyzer, through
// a file dialog: Import results… reads a file as a drop onto the window does; Export
// draws… writes the history as CSV. The dialog can be replaced, so tests run without it.
class DrawFiles final : public QObject {
public:
    enum class FileUse : std::uint8_t { Open, Save };
    struct FileQuestion {
        FileUse use = FileUse::Open;
        QString title;
        QString suggestedPath;
        QString filter;
    };
    // Returns the chosen path, or an empty text when the user cancelled.
    using FileChooser = std::function<QString(QWidget* owner, const FileQuestion& question)>;

    explicit DrawFiles(AnalyzerFrame& frame);

    void SetFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    void Import();
    void Export();

private:
    AnalyzerFrame& m_frame;
    FileChooser m_chooser;
    QString m_lastFolder; // where the last file was chosen
};
