/*
 * Saves, copies or prints a picture, by default the frame's backing image under its window title.
 * SaveImage and PrintImage do the work for whatever picture and caption they are given, and ask
 * the user through m_fileChooser and m_printChooser. A successful save sets m_lastFolder, which
 * decides where a printed PDF is offered. Failures are shown as a warning, successes as a short
 * answer in the frame.
 */
#include "frame/PictureShortcuts.h"

#include "frame/ActionAnswer.h"
#include "frame/AnalyzerFrame.h"
#include "frame/CaptionFileName.h"
#include "frame/WindowFigures.h"
#include "history/ShownName.h"
#include "render/PngFile.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

QString ChooseFile(QWidget* owner, const QString& suggestedPath)
{
    // The suffix set below completes a name typed without one, so "chart" is saved as "chart.png".
    QFileDialog dialog(owner, QStringLiteral("Save Picture"), suggestedPath, QStringLiteral("PNG pictures (*.png)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

bool ChoosePrinter(QWidget* owner, QPrinter& printer)
{
    // The dialog writes the user's choices into the caller's printer, including a switch between
    // paper and file.
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

// The picture as large as the printable area below the title allows, its shape kept,
// at the left.
QRectF PrintedPlace(const QRectF& printable, double titleHeight, const QSizeF& picture)
{
    // The smaller of the two ratios is used, so neither side runs over. On a printable area of
    // 1000 by 800 with a title height of 100, a picture of 500 by 400 has the ratios 2 and 1.75,
    // and is drawn 875 by 700.
    const QRectF below = printable.adjusted(0, titleHeight, 0, 0);
    const double scale = std::min(below.width() / picture.width(), below.height() / picture.height());
    return {below.topLeft(), picture * scale};
}

// From 11 points down to 7 in half points, a title is made smaller at most eight times.
constexpr double kTitlePoints = 11;
constexpr double kSmallestTitlePoints = 7;
constexpr double kTitleStepPoints = 0.5;
// The title's line and the space below it, in lines of its font.
constexpr double kTitleLines = 2;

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
    // Starts from the pictures folder each time, whatever folder was used last; the home folder
    // stands in when the system names none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    return QDir(folder).filePath(CaptionFileName(caption) + QStringLiteral(".png"));
}

void PictureShortcuts::SavePicture()
{
    SaveImage(m_frame.BackingImage(), m_frame.windowTitle());
}

void PictureShortcuts::SaveImage(const QImage& picture, const QString& caption)
{
    const QString path = m_fileChooser(&m_frame, SuggestedPath(caption));
    if (path.isEmpty())
        return;
    // The picture was handed in before the dialog opened, so what is saved is the window as it
    // looked when the command was given.
    const PngSaving saving = SavePng(picture, path);
    if (saving.outcome == PngOutcome::Failed) {
        m_frame.ShowMessage(MessageKind::Warning, "Picture not saved", saving.problem.toStdString());
        return;
    }
    // Set only after the file is written, so a cancelled or failed save does not move the place
    // where PDFs are offered.
    m_lastFolder = QFileInfo(path).absolutePath();
    m_frame.Answer().Show("Saved " + SavedPlace(path));
}

std::string PictureShortcuts::SavedPlace(const QString& path)
{
    const QFileInfo file(path);
    return ShownName(QFile::encodeName(file.fileName()).toStdString()) + " in "
           + ActionAnswer::ShownFolder(file.absolutePath());
}

QString PictureShortcuts::PrintTitle(const QDate& printed) const
{
    // The scope comes from the window on top, so this form suits only the frame's own picture;
    // other pictures bring their title ready made.
    return PrintTitle(m_frame.windowTitle(), QString::fromStdString(WindowFigures::Scope(m_frame.Application())),
                      printed);
}

QString PictureShortcuts::PrintTitle(const QString& caption, const QString& scope, const QDate& printed)
{
    // The caption "Chart" with the scope "Draws 1 to 100" gives "Chart – Draws 1 to 100 – printed
    // Saturday March 11, 1995". An empty scope is left out together with its dash.
    QString title = caption;
    if (!scope.isEmpty())
        title += QStringLiteral(" \u2013 ") + scope.simplified();
    // The C locale keeps the names of days and months English on any system, in line with the rest
    // of the title.
    return title + QStringLiteral(" \u2013 printed ")
           + QLocale::c().toString(printed, QStringLiteral("dddd MMMM d, yyyy"));
}

QString PictureShortcuts::PdfName() const
{
    return PdfName(m_frame.windowTitle());
}

QString PictureShortcuts::PdfName(const QString& caption) const
{
    // Before the first successful save there is no last folder, and the current one is used.
    const QString folder = m_lastFolder.isEmpty() ? QDir::currentPath() : m_lastFolder;
    return QDir(folder).filePath(CaptionFileName(caption) + QStringLiteral(".pdf"));
}

void PictureShortcuts::CopyPicture()
{
    QGuiApplication::clipboard()->setImage(m_frame.BackingImage());
    m_frame.Answer().Show("Picture copied");
}

void PictureShortcuts::PrintPicture()
{
    PrintImage(m_frame.BackingImage(), m_frame.windowTitle(), PrintTitle(QDate::currentDate()));
}

void PictureShortcuts::PrintImage(const QImage& picture, const QString& caption, const QString& title)
{
    // The steps depend on their order: the name and file are set before the dialog so that it can
    // offer them, and the printer is read again afterwards because the user may have changed it.
    QPrinter printer(QPrinter::HighResolution);
    const QString pdfName = PdfName(caption);
    // The print dialog offers the file as the document's name in the current folder.
    printer.setDocName(QFileInfo(pdfName).completeBaseName());
    // Giving the printer a file name turns it to PDF output. This happens only once a picture has
    // been saved, so until then the dialog starts with the printer's default output.
    if (!m_lastFolder.isEmpty())
        printer.setOutputFileName(pdfName);
    if (!m_printChooser(&m_frame, printer))
        return;
    // Worded here once for both failures below, by where the output goes: an empty file name means
    // a real printer.
    const std::string problem =
        printer.outputFileName().isEmpty()
            ? "The printer " + ShownName(printer.printerName().toStdString()) + " did not take the picture."
            : ShownName(QFile::encodeName(printer.outputFileName()).toStdString()) + " cannot be written.";
    QPainter painter;
    // Fails when the output cannot be started, for example when the PDF file cannot be opened.
    if (!painter.begin(&printer)) {
        m_frame.ShowMessage(MessageKind::Warning, "Picture not printed", problem);
        return;
    }
    QFont titleFont = m_frame.font();
    titleFont.setPointSizeF(kTitlePoints);
    // In the printer's own pixels, as are the font metrics made with the printer, so the widths
    // can be compared directly.
    const QRectF printable(painter.viewport());
    // A long title is set smaller until it fits the page's width, and cut short only
    // where even the smallest size does not fit.
    while (QFontMetricsF(titleFont, &printer).horizontalAdvance(title) > printable.width()
           && titleFont.pointSizeF() > kSmallestTitlePoints)
        titleFont.setPointSizeF(titleFont.pointSizeF() - kTitleStepPoints);
    painter.setFont(titleFont);
    const QFontMetricsF titleMetrics(titleFont, &printer);
    const double lineHeight = titleMetrics.height();
    painter.setPen(Qt::black);
    // elidedText returns a title that fits unchanged; otherwise its end becomes an ellipsis.
    painter.drawText(QRectF(printable.left(), printable.top(), printable.width(), lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     titleMetrics.elidedText(title, Qt::ElideRight, printable.width()));
    // Thin chart lines and one-pixel marks stay sharp only in a lossless PDF image.
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::LosslessImageRendering);
    // With a line height of 100 the picture starts 200 below the top: one line for the title and
    // one left empty.
    painter.drawImage(PrintedPlace(printable, kTitleLines * lineHeight, QSizeF(picture.size())), picture);
    // Ending the painter completes the document, so a failure at that stage is caught here, before
    // success is announced.
    if (!painter.end()) {
        m_frame.ShowMessage(MessageKind::Warning, "Picture not printed", problem);
        return;
    }
    m_frame.Answer().Show(printer.outputFileName().isEmpty()
                              ? "Picture sent to the printer " + ShownName(printer.printerName().toStdString())
                              : "Printed " + SavedPlace(printer.outputFileName()));
}
