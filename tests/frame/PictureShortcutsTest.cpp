/*
 * Sends the save, copy and print keys to a running frame and checks what reaches the disk, the
 * clipboard and the PDF page, and how windows are named in titles and file names. A shortcut test
 * opens a window by clicking, puts a lambda in place of the file or print dialog, and only then
 * presses the key, since the lambda answers during that press. The printed page is judged from
 * outside: pdftoppm, pdfimages and pdftotext run as separate processes on the file, so the print
 * tests need them on the path. Messages the frame would show are recorded, and their absence is
 * checked as well.
 */
#include "frame/CaptionFileName.h"
#include "frame/RunningFrame.h"
#include "windowing/CommandNumbers.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <optional>

namespace {

// The presenter lambda holds this object's address, so a PictureFrame has to stay where it was
// built; a copy would still report into the first one's list.
struct PictureFrame : RunningFrame {
    PictureFrame()
    {
        // Only the title is kept, which is enough to tell a failed save from a failed print; the
        // kind and the text are dropped.
        frame.SetMessagePresenter(
            [this](MessageKind, const std::string& title, const std::string&) { messages.push_back(title); });
        // Qt matches a window's shortcuts only while that window is active, and activation arrives
        // as an event, so the queue is run before a test can press a key.
        frame.activateWindow();
        QCoreApplication::processEvents();
    }

    // Looks up the platform's own binding for the key, such as Ctrl+S for Save, and sends its
    // first chord to the frame. A binding made of several chords would not be completed by this.
    void Press(QKeySequence::StandardKey key)
    {
        const QKeySequence sequence(key);
        QTest::keyClick(&frame, static_cast<Qt::Key>(sequence[0].key()), sequence[0].keyboardModifiers());
        QCoreApplication::processEvents();
    }

    // QImage's equality also compares the pixel format, so both sides of a comparison are brought
    // to RGB32 first; otherwise equal pixels in different formats would count as different.
    QImage Picture() { return frame.BackingImage().convertToFormat(QImage::Format_RGB32); }

    std::vector<std::string> messages;
};

// The chooser answers with chart.png whatever name it is offered, so the file can only be found
// there if the answer, and not the suggestion, decides where the picture goes.
TEST(PictureShortcuts, CtrlSWritesTheCanvasOfTheWindowOnTopWhereTheDialogSays)
{
    struct Case {
        const char* name;
        std::optional<ButtonId> button; // opens the window, none for the main window
        const char* suggestedName;
    };
    const Case cases[] = {{"MainWindow", std::nullopt, "/Velmora Lotto 6-44 Analyzer.png"},
                          {"FrequencyAnalyzer", ButtonId::FrequencyAnalyses, "/Frequency Analyzer.png"}};
    for (const auto& testCase : cases) {
        PictureFrame running;
        if (testCase.button)
            running.Click(*testCase.button);
        QTemporaryDir folder;
        QString path = folder.filePath(QStringLiteral("chart.png"));
        QString suggested;
        // The lambda refers to locals of this loop pass, so it may be called only while they live;
        // the key press below falls within that time.
        running.frame.Pictures().SetFileChooser([&](QWidget*, const QString& offered) {
            suggested = offered;
            return path;
        });
        running.Press(QKeySequence::Save);
        // The expected name begins with a slash so that the whole file name has to match, not just
        // its tail. The folder before it is left open.
        EXPECT_TRUE(suggested.endsWith(QString::fromLatin1(testCase.suggestedName)))
            << testCase.name << ": " << suggested.toStdString();
        // If no file was written, this image is null and differs from the frame's picture, so the
        // comparison below also proves that the file exists.
        const QImage written(path);
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), running.Picture()) << testCase.name;
        EXPECT_TRUE(running.messages.empty()) << testCase.name;
    }
}

TEST(PictureShortcuts, CtrlSCancelledOrUnwritableWritesNothing)
{
    struct Case {
        const char* name;
        const char* fileName; // inside a fresh folder; empty: the dialog is cancelled
        std::vector<std::string> messages;
    };
    // Nothing creates the folder "missing", so the second path cannot be opened for writing. A
    // cancelled dialog must stay silent, while a failed save must give exactly one message.
    const Case cases[] = {{"Cancelled", "", {}}, {"FolderMissing", "missing/chart.png", {"Picture not saved"}}};
    for (const auto& testCase : cases) {
        PictureFrame running;
        QTemporaryDir folder;
        // A null string is what the chooser returns for a cancelled dialog.
        QString chosen = *testCase.fileName == 0 ? QString() : folder.filePath(QString::fromLatin1(testCase.fileName));
        running.frame.Pictures().SetFileChooser([&](QWidget*, const QString&) { return chosen; });
        running.Press(QKeySequence::Save);
        EXPECT_EQ(running.messages, testCase.messages) << testCase.name;
        // The folder must hold no entry at all, which also rules out that the save created
        // "missing" on its way.
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << testCase.name;
    }
}

TEST(PictureShortcuts, CtrlCPutsThePictureOnTheClipboard)
{
    PictureFrame running;
    running.Click(ButtonId::FrequencyAnalyses);
    running.Click(ButtonId::PeriodSixWeeks);
    // The clipboard is shared by the whole process, so it is emptied first; a picture left by an
    // earlier copy could otherwise pass for this one.
    QGuiApplication::clipboard()->clear();
    running.Press(QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), running.Picture());
}

// The page as pdftoppm draws it, at 100 pixels to the inch.
QImage RenderedPage(const QString& pdf)
{
    // With -singlefile pdftoppm adds only ".png" to the prefix, without a page number. The exit
    // code is not looked at: if the tool fails there is no file, the image is null, and the
    // callers stop on that.
    const QString prefix = pdf + QStringLiteral(".page");
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                                   QStringLiteral("-singlefile"), pdf, prefix});
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The one picture the PDF file holds, as pdfimages takes it out.
QImage EmbeddedPicture(const QString& pdf)
{
    // pdfimages numbers what it extracts from 000, so the first picture ends in "-000.png".
    // Without one the result is a null image, which equals no real picture.
    const QString prefix = pdf + QStringLiteral(".image");
    QProcess::execute(QStringLiteral("pdfimages"), {QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle holding every pixel that is not white, in the last band of
// rows with ink: the picture, below the title line and the white space after it.
QRect InkedArea(const QImage& page)
{
    // Anything but pure white counts as ink, so the pale pixels at a smoothed edge belong to the
    // picture too.
    const auto rowInked = [&page](int y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                return true;
        }
        return false;
    };
    // Works upwards from the foot of the page. With ink in rows 10 to 20 and 60 to 400, bottom
    // stops at 400 and top at 60, so the title in the upper band is left out. A fully white row
    // inside the picture would end the band there.
    int bottom = page.height() - 1;
    while (bottom >= 0 && !rowInked(bottom))
        --bottom;
    int top = bottom;
    while (top > 0 && rowInked(top - 1))
        --top;
    // Starts as a null rectangle, which takes on the first inked pixel as it is and then grows to
    // hold each further one.
    QRect inked;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

// The text of the PDF's page, as pdftotext reads it.
std::string PageText(const QString& pdf)
{
    // The "-" makes pdftotext write to standard output. simplified() then folds line ends and the
    // closing form feed into single spaces, so the result compares directly with a one-line title.
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    reader.waitForFinished();
    return QString::fromUtf8(reader.readAllStandardOutput()).simplified().toStdString();
}

// Mean distance per colour channel, on a scale of 0 to 255. In a two-pixel image with one pixel
// off by 10 in red, green and blue, the sum is 30 and the result 30 / (3 * 2) = 5. Both images
// must have the same size and not be empty, because the first one's size sets the loops and the
// divisor.
double MeanDifference(const QImage& one, const QImage& other)
{
    double sum = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    }
    return sum / (3.0 * one.width() * one.height());
}

// Ctrl+P, the print dialog answered with an A4 PDF file at `pdf`.
void PrintToPdf(PictureFrame& running, const QString& pdf)
{
    // The path is captured by value because the chooser stays installed after this function has
    // returned.
    running.frame.Pictures().SetPrintChooser([pdf](QWidget*, QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    running.Press(QKeySequence::Print);
}

// Checks the PDF twice: the picture stored inside it must be identical, while the page drawn from
// it, being scaled, only has to come close.
TEST(PictureShortcuts, CtrlPPrintsThePictureToAPdfFile)
{
    PictureFrame running;
    running.Click(ButtonId::FrequencyAnalyses);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("chart.pdf"));
    PrintToPdf(running, pdf);
    ASSERT_TRUE(QFile::exists(pdf));
    const QImage page = RenderedPage(pdf);
    ASSERT_FALSE(page.isNull()) << "pdftoppm drew no page";

    // The file holds the picture itself, pixel for pixel; on the page it fills the
    // printable width, its shape kept.
    const QImage picture = running.Picture();
    EXPECT_EQ(EmbeddedPicture(pdf), picture);
    const QRect inked = InkedArea(page);
    EXPECT_GT(inked.width(), page.width() / 2);
    // The tolerance leaves room for rounding to whole pixels. A picture of 800 by 600 has the
    // ratio 1.333; drawn at 700 by 530 it has 1.321 and passes, at 700 by 535 it has 1.308 and
    // fails.
    EXPECT_NEAR(double(inked.width()) / inked.height(), double(picture.width()) / picture.height(), 0.02);
    // The picture is stretched to exactly the size found on the page, since the pixel comparison
    // needs equal sizes; its proportions were checked just above.
    const QImage expected = picture.scaled(inked.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Two different scalers never agree on every pixel, so a mean of up to 4 steps out of 255 is
    // allowed.
    EXPECT_LT(MeanDifference(page.copy(inked), expected), 4.0);
    EXPECT_TRUE(running.messages.empty());
    // Above it, the title line: the caption, the period shown and the day printed.
    EXPECT_EQ(PageText(pdf), running.frame.Pictures().PrintTitle(QDate::currentDate()).toStdString());
}

// The longest title, the data entry's date selector's, is set small enough to stay on
// the page whole.
TEST(PictureShortcuts, ALongPrintTitleStaysOnThePage)
{
    PictureFrame running;
    running.Click(ButtonId::EnterData);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("entry.pdf"));
    PrintToPdf(running, pdf);
    const QImage page = RenderedPage(pdf);
    ASSERT_FALSE(page.isNull()) << "pdftoppm drew no page";
    // The picture fills the printable width; the title above it stays inside that width.
    const QRect picture = InkedArea(page);
    // Cutting the page off at the picture's top makes the title the last inked band, so the same
    // search finds it. The cut starts at column 0, which keeps both right edges in the same
    // coordinates.
    const QRect title = InkedArea(page.copy(0, 0, page.width(), picture.top()));
    ASSERT_FALSE(title.isEmpty()) << "no title above the picture";
    EXPECT_LE(title.right(), picture.right()) << "the title runs past the printable width";
    EXPECT_EQ(PageText(pdf), running.frame.Pictures().PrintTitle(QDate::currentDate()).toStdString());
}

// Asks for the title without printing, and with a fixed day, so the whole text can be compared.
TEST(PictureShortcuts, ThePrintTitleSaysWhatTheWindowShows)
{
    struct Case {
        const char* name;
        std::vector<ButtonId> opening;
        std::optional<CommandId> number;
        const char* shown;
    };
    const Case cases[] = {
        {"MainWindow", {}, {}, "Velmora 'Lotto 6/44' Analyzer"},
        {"FrequencyPeriod",
         {ButtonId::FrequencyAnalyses, ButtonId::PeriodSixMonths},
         {},
         "Frequency Analyzer \u2013 Past 6 Months"},
        {"RegressionNumber", {ButtonId::RegressionAnalyses}, NumberCommand(24), "Regression Analyzer \u2013 Number 24"},
        {"TrendGraphNumberAndDate",
         {ButtonId::ArchivesAndTrend, ButtonId::OpenSubView},
         NumberCommand(5),
         "Trend Graph \u2013 Number 5 from Wednesday March 8, 1995"},
        {"OverdueNewestDraw", {ButtonId::OverdueChart}, {}, "'OVERDUE' Chart \u2013 up to Wednesday April 2, 1997"},
    };
    // The windows are opened before the number is chosen, because the number is meant for the view
    // that is then on top.
    for (const Case& testCase : cases) {
        PictureFrame running;
        for (ButtonId button : testCase.opening)
            running.Click(button);
        if (testCase.number)
            running.Choose(*testCase.number);
        // toStdString gives UTF-8, so the dashes in the literals match only if the compiler also
        // encodes narrow strings as UTF-8.
        EXPECT_EQ(running.frame.Pictures().PrintTitle(QDate(2026, 12, 25)).toStdString(),
                  std::string(testCase.shown) + " \u2013 printed Friday December 25, 2026")
            << testCase.name;
    }
}

TEST(PictureShortcuts, ACaptionBecomesAFileNameWithoutQuotesOrSlashes)
{
    struct Case {
        const char* name;
        QString caption;
        QString fileName;
    };
    // In 'Lotto 6/44' the quotes vanish and the slash turns into a dash, giving Lotto 6-44. A
    // caption of quotes alone leaves nothing, so a fixed word stands in and the file name is never
    // empty.
    const Case cases[] = {
        {"QuotesLeftOut", QStringLiteral("'OVERDUE' Chart"), QStringLiteral("OVERDUE Chart")},
        {"ASlashIsADash", QStringLiteral("Velmora 'Lotto 6/44' Analyzer"),
         QStringLiteral("Velmora Lotto 6-44 Analyzer")},
        {"ANulIsADash", QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b"), QStringLiteral("a-b")},
        {"BlanksAsOneSpace", QStringLiteral("  Trend   Graph "), QStringLiteral("Trend Graph")},
        {"NothingLeftIsAPicture", QStringLiteral("''"), QStringLiteral("picture")},
    };
    for (const Case& testCase : cases)
        EXPECT_EQ(CaptionFileName(testCase.caption).toStdString(), testCase.fileName.toStdString()) << testCase.name;
}

// Follows one frame through a save and then a print: the save decides the folder, the caption
// decides the name.
TEST(PictureShortcuts, ThePdfIsOfferedUnderTheCaptionAsAFileNameInTheLastSavesFolder)
{
    struct Case {
        const char* name;
        std::optional<ButtonId> button; // opens the window, none for the main window
        const char* offeredName;
    };
    const Case cases[] = {{"OverdueChart", ButtonId::OverdueChart, "OVERDUE Chart.pdf"},
                          {"MainWindowWithASlash", std::nullopt, "Velmora Lotto 6-44 Analyzer.pdf"}};
    for (const Case& testCase : cases) {
        PictureFrame running;
        if (testCase.button)
            running.Click(*testCase.button);
        const QString offeredName = QString::fromLatin1(testCase.offeredName);
        // Before any save the folder is the current directory. Each case builds a new frame, so
        // the folder used in the previous case must not show here.
        EXPECT_EQ(running.frame.Pictures().PdfName().toStdString(), QDir::current().filePath(offeredName).toStdString())
            << testCase.name;
        QTemporaryDir folder;
        running.frame.Pictures().SetFileChooser(
            [&](QWidget*, const QString&) { return folder.filePath(QStringLiteral("a.png")); });
        // The save is made only for its side effect: from now on the PDF is offered in the folder
        // of a.png.
        running.Press(QKeySequence::Save);
        EXPECT_EQ(running.frame.Pictures().PdfName().toStdString(), folder.filePath(offeredName).toStdString())
            << testCase.name;
        // The print dialog is taken as it comes: the PDF it offers is written.
        QString offered;
        QString document;
        // Unlike PrintToPdf, this chooser sets no file name. It notes what the printer already
        // carries, so the file checked below can only come from the name offered.
        running.frame.Pictures().SetPrintChooser([&](QWidget*, QPrinter& printer) {
            offered = printer.outputFileName();
            document = printer.docName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            return true;
        });
        running.Press(QKeySequence::Print);
        EXPECT_EQ(offered.toStdString(), folder.filePath(offeredName).toStdString()) << testCase.name;
        // completeBaseName cuts only the last suffix, so "OVERDUE Chart.pdf" must give the
        // document name "OVERDUE Chart".
        EXPECT_EQ(document.toStdString(), QFileInfo(offeredName).completeBaseName().toStdString()) << testCase.name;
        EXPECT_TRUE(QFileInfo(folder.filePath(offeredName)).isFile()) << testCase.name;
        EXPECT_TRUE(running.messages.empty()) << testCase.name;
    }
}

TEST(PictureShortcuts, CtrlPDeclinedOrUnwritablePrintsNothing)
{
    struct Case {
        const char* name;
        bool accepted;
        std::vector<std::string> messages;
    };
    // Both cases name the same unwritable file and differ only in the answer. The declined one
    // must therefore give no message, which shows that the file was not even tried.
    const Case cases[] = {{"Declined", false, {}}, {"FolderMissing", true, {"Picture not printed"}}};
    for (const auto& testCase : cases) {
        PictureFrame running;
        QTemporaryDir folder;
        running.frame.Pictures().SetPrintChooser([&](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(folder.filePath(QStringLiteral("missing/chart.pdf")));
            return testCase.accepted;
        });
        running.Press(QKeySequence::Print);
        EXPECT_EQ(running.messages, testCase.messages) << testCase.name;
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << testCase.name;
    }
}

} // namespace
