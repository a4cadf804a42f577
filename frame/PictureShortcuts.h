#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class AnalyzerFrame;
class QDate;
class QImage;
class QPrinter;
class QWidget;

// The picture of the window on top (its canvas, as the backing image holds it) saved,
// copied or printed: saved as PNG where a file dialog says, put on the clipboard, or
// printed through the print dialog, PDF included; the context menu and its shortcuts
// (Ctrl+S, Ctrl+C, Ctrl+P) reach them. The two dialogs can be replaced, so tests run
// without them.
class PictureShortcuts final : public QObject {
public:
    // Returns the path to write, or an empty text when the user cancelled.
    using FileChooser = std::function<QString(QWidget* owner, const QString& suggestedPath)>;
    // Sets up the printer and returns true when the user chose to print.
    using PrintChooser = std::function<bool(QWidget* owner, QPrinter& printer)>;

    explicit PictureShortcuts(AnalyzerFrame& frame);

    void SetFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }
    void SetPrintChooser(PrintChooser chooser) { m_printChooser = std::move(chooser); }

    void SavePicture();
    // Any other picture saved the same way, offered under the caption as a file name.
    void SaveImage(const QImage& picture, const QString& caption);
    void CopyPicture();
    void PrintPicture();
    // Any other picture printed the same way: the PDF offered under the caption, the
    // title line above it.
    void PrintImage(const QImage& picture, const QString& caption, const QString& title);

    // Where the file dialog starts: the pictures folder, the file named after the caption
    // as CaptionFileName names it.
    static QString SuggestedPath(const QString& caption);
    // The line printed above the picture: the caption, what the window shows (its
    // period, number or date) and the day it was printed.
    QString PrintTitle(const QDate& printed) const;
    // The same line for any picture, from its caption and what it shows (or nothing).
    static QString PrintTitle(const QString& caption, const QString& scope, const QDate& printed);
    // The name a PDF is offered under: the caption as CaptionFileName makes it a file
    // name, "OVERDUE Chart.pdf", in the folder of the last picture saved, or else the
    // current folder.
    QString PdfName() const;
    QString PdfName(const QString& caption) const;
    // "OVERDUE Chart.png in ~/Pictures": where a picture was written, as its answer says.
    static std::string SavedPlace(const QString& path);

private:
    AnalyzerFrame& m_frame;
    FileChooser m_fileChooser;
    PrintChooser m_printChooser;
    QString m_lastFolder; // where the last picture was saved
};
