#pragma once

#include <QStringList>
#include <QWidget>

class QFontMetricsF;

// A static text of a dialog: left-aligned or centred, wrapped only at the blanks
// between words into lines one character height apart, and never drawn outside its
// rectangle.
class DialogText final : public QWidget {
    Q_OBJECT

public:
    enum class Alignment { Left, Centred };

    DialogText(const QString& text, Alignment alignment, int lineHeight, QWidget* parent);

    const QString& Text() const { return m_text; }
    int LineHeight() const { return m_lineHeight; }
    // The lines the text takes at the widget's present width.
    QStringList Lines() const;

    // Breaks the text into lines no wider than the width wherever the words allow;
    // a word wider than the width stands alone on its line. Runs of blanks inside a
    // line are kept; the blanks where a line ends are dropped.
    static QStringList WrapLines(const QFontMetricsF& metrics, const QString& text, qreal width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    Alignment m_alignment;
    int m_lineHeight;
};
