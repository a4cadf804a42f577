/*
 * Saves, copies or prints the picture that the frame keeps as its backing image. Saving and
 * printing first ask the user through two stored callables, which the constructor sets to the
 * dialogs defined here. A cancelled dialog ends the action silently, while a failed write or print
 * is reported through the frame. The image is fetched after the dialog closes, so the output shows
 * the frame as it is then.
 */
#include "qt/PictureShortcuts.h"

#include "qt/AnalyzerFrame.h"
#include "qt/PngFile.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

QString ChooseFile(QWidget* owner, const QString& suggestedPath)
{
    QFileDialog dialog(owner, QStringLiteral("Save Picture"), suggestedPath,
                       QStringLiteral("PNG pictures (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the user types a name without an extension.
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool ChoosePrinter(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

// The picture as large as the printable area allows, its shape kept, at the top left.
QRectF PrintedPlace(const QRectF& printable, const QSizeF& picture)
{
    // The smaller ratio makes both sides fit: a picture of 800 x 600 on an area of 4000 x 6000 is
    // scaled by 5, not 10, to 4000 x 3000. The picture must not be empty, since its sides are
    // divisors.
    const double scale = std::min(printable.width() / picture.width(), printable.height() / picture.height());
    return {printable.topLeft(), picture * scale};
}

} // namespace

PictureShortcuts::PictureShortcuts(AnalyzerFrame& frame)
    : QObject(&frame)
    , m_frame(frame)
    , m_fileChooser(ChooseFile)
    , m_printChooser(ChoosePrinter)
{
}

QString PictureShortcuts::SuggestedPath(const QString& caption)
{
    // "Draws: 1997!" becomes "draws-1997-" and then "draws-1997". Letters outside a to z turn into
    // hyphens too, so a caption without any plain letter or digit ends up empty and takes the
    // fallback name.
    QString name = caption.toLower();
    name.replace(QRegularExpression(QStringLiteral("[^a-z0-9]+")), QStringLiteral("-"));
    name.remove(QRegularExpression(QStringLiteral("^-+|-+$")));
    if (name.isEmpty())
        name = QStringLiteral("picture");
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

void PictureShortcuts::SavePicture()
{
    const QString path = m_fileChooser(&m_frame, SuggestedPath(m_frame.windowTitle()));
    if (path.isEmpty())
        return;
    const PngSaving saving = SavePng(m_frame.BackingImage(), path);
    if (saving.outcome == SaveOutcome::Failed)
        m_frame.ShowMessage(MessageKind::Warning, "Picture not saved", saving.problem.toStdString());
}

void PictureShortcuts::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(m_frame.BackingImage());
}

void PictureShortcuts::PrintPicture()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_frame.windowTitle());
    if (!m_printChooser(&m_frame, printer))
        return;
    // Worded before painting starts, because both begin and end can fail. An output file name is
    // set when the user prints to a file, and the message then names that file.
    const QString problem = printer.outputFileName().isEmpty()
                                ? QStringLiteral("The printer %1 did not take the picture.").arg(printer.printerName())
                                : QStringLiteral("%1 cannot be written.").arg(printer.outputFileName());
    QPainter painter;
    if (!painter.begin(&printer)) {
        m_frame.ShowMessage(MessageKind::Warning, "Picture not printed", problem.toStdString());
        return;
    }
    const QImage& picture = m_frame.BackingImage();
    // Thin chart lines and one-pixel marks stay sharp only in a lossless PDF image.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    painter.drawImage(PrintedPlace(QRectF(painter.viewport()), QSizeF(picture.size())), picture);
    // Ending the painter finishes the print job, so an error can still surface here after the
    // drawing calls have gone through.
    if (!painter.end())
        m_frame.ShowMessage(MessageKind::Warning, "Picture not printed", problem.toStdString());
}
