/*
 * Shows a Markdown file from disk in a window of its own. The constructor builds the widgets and
 * settles the path once; each Open reads the file at the path held then, so a path set in between
 * counts. When the file is refused, the window stays as it was and the frame shows a warning
 * instead.
 */
#include "frame/UserGuide.h"

#include "frame/AnalyzerFrame.h"
#include "history/ShownName.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr const char* kDataFolder = "share/velmora-lotto-analyzer";
// A guide is a few pages of text; anything much larger is not the guide.
constexpr qint64 kMaxGuideBytes = 1 << 20;

} // namespace

UserGuide::UserGuide(AnalyzerFrame& frame)
    : QWidget(&frame, Qt::Window)
    , m_frame(frame)
    , m_text(new QTextBrowser(this))
    , m_path(FoundPath(QCoreApplication::applicationDirPath()))
{
    setWindowTitle(QStringLiteral("User's Guide"));
    // The desktop's own style and font: this window is not one of the analyzer's fixed ones.
    setFont(QFont());
    m_text->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    // The Close button has the reject role, so its click arrives as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    // A plain QWidget does not close on Escape by itself, as a QDialog does.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    resize(640, 720);
}

QString UserGuide::FoundPath(const QString& programFolder)
{
    const QDir folder(programFolder);
    // A program in /opt/app/bin gives /opt/app/share/velmora-lotto-analyzer/guide.md once
    // cleanPath has folded the "..".
    const QString installed = folder.filePath(QStringLiteral("../%1/%2").arg(kDataFolder, kFileName));
    const QString built = folder.filePath(QStringLiteral("%1/%2").arg(kDataFolder, kFileName));
    return QDir::cleanPath(!QFileInfo::exists(installed) && QFileInfo::exists(built) ? built : installed);
}

void UserGuide::Open()
{
    QFile file(m_path);
    // The size is asked only of an opened file; exactly 1048576 bytes still pass.
    const bool small = file.open(QIODevice::ReadOnly) && file.size() <= kMaxGuideBytes;
    if (!small) {
        m_frame.ShowMessage(MessageKind::Warning, "User's guide not found",
                            "The user's guide " + ShownName(QFile::encodeName(m_path).toStdString())
                                + " is not installed or cannot be read; install the analyzer again to have it back.");
        return;
    }
    m_text->setMarkdown(QString::fromUtf8(file.readAll()));
    show();
    // A window already open may lie behind others, where show alone would leave it.
    raise();
    activateWindow();
}
