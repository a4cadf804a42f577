/*
 * Asks for a path, then hands the chosen file to the frame's drop import or writes the history to
 * it as text. Both directions go through m_chooser and share m_lastFolder, so an export starts
 * where the last import was chosen and the other way round. A cancelled dialog changes nothing.
 */
#include "frame/DrawFiles.h"

#include "frame/ActionAnswer.h"
#include "frame/AnalyzerFrame.h"
#include "frame/ResultsDrop.h"
#include "history/ResultsExport.h"
#include "history/ShownName.h"
#include "storage/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

constexpr const char* kExportName = "draws.csv";

QString ChooseFile(QWidget* owner, const DrawFiles::FileQuestion& question)
{
    QFileDialog dialog(owner, question.title, question.suggestedPath, question.filter);
    const bool saving = question.use == DrawFiles::FileUse::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving has to accept a name that does not exist yet; opening accepts only a file that does.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without a suffix gets one, so "draws" is saved as "draws.csv".
    if (saving)
        dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString DocumentsFolder()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may know no documents folder; the home folder then stands in for it.
    return folder.isEmpty() ? QDir::homePath() : folder;
}

} // namespace

DrawFiles::DrawFiles(AnalyzerFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
    , m_chooser(ChooseFile)
{
}

void DrawFiles::Import()
{
    const QString folder = m_lastFolder.isEmpty() ? DocumentsFolder() : m_lastFolder;
    const QString path = m_chooser(&m_frame, {FileUse::Open, QStringLiteral("Import Results"), folder,
                                              QStringLiteral("Results files (*.csv *.txt *.tsv);;All files (*)")});
    if (path.isEmpty())
        return;
    // Remembered before the import runs, so a file that turns out to be unreadable still leaves
    // its folder as the next starting point.
    m_lastFolder = QFileInfo(path).absolutePath();
    m_frame.Drop().Import(QFile::encodeName(path).toStdString());
}

void DrawFiles::Export()
{
    const QString folder = m_lastFolder.isEmpty() ? DocumentsFolder() : m_lastFolder;
    const QString path = m_chooser(&m_frame, {FileUse::Save, QStringLiteral("Export Draws"),
                                              QDir(folder).filePath(QString::fromLatin1(kExportName)),
                                              QStringLiteral("CSV files (*.csv)")});
    if (path.isEmpty())
        return;
    // Kept even when the write below fails, so the next try opens in the same folder.
    m_lastFolder = QFileInfo(path).absolutePath();
    // Taken after the dialog has closed, so the file holds the history as it is then, not as it
    // was when the dialog opened.
    const std::string text = ResultsExport::Text(m_frame.Application().State().history);
    // The path in the file system's own encoding, used both for writing and for the warning.
    const std::string name = QFile::encodeName(path).toStdString();
    // The writer reports by text: an empty one means success, anything else is the reason shown to
    // the user.
    if (const std::string problem = FileWriter::WriteOutput(name, text); !problem.empty()) {
        m_frame.ShowMessage(MessageKind::Warning, "Draws not exported",
                            ShownName(name) + " cannot be written: " + problem);
        return;
    }
    const QFileInfo written(path);
    m_frame.Answer().Show(std::to_string(m_frame.Application().State().history.TotalDraws()) + " draws exported as "
                          + ShownName(QFile::encodeName(written.fileName()).toStdString()) + " in "
                          + ActionAnswer::ShownFolder(written.absolutePath()));
}
