#pragma once

#include <QString>
#include <QWidget>

class AnalyzerFrame;
class QTextBrowser;

// The user's guide in a window of the desktop's style: one Markdown file installed with
// the program (share/velmora-lotto-analyzer/guide.md beside its bin folder), shown with
// Qt's own Markdown support. A guide missing from the installation is said in a message.
class UserGuide final : public QWidget {
public:
    static constexpr const char* kFileName = "guide.md";

    explicit UserGuide(AnalyzerFrame& frame);

    // Reads the guide and shows it; says so when it is not there.
    void Open();
    // Where the guide is looked for: the installed place, then the build tree's. Tests
    // name a file of their own.
    void SetPath(const QString& path) { m_path = path; }
    const QString& Path() const { return m_path; }
    QTextBrowser& Text() const { return *m_text; }

    // The installed guide's path for a program in `programFolder`, or the build tree's
    // when only that is there; the installed one when neither is.
    static QString FoundPath(const QString& programFolder);

private:
    AnalyzerFrame& m_frame;
    QTextBrowser* m_text = nullptr;
    QString m_path;
};
