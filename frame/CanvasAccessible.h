#pragma once

#include <QAccessibleWidget>

class AnalyzerFrame;

// What a screen reader learns of a window's canvas: the window's caption as its name
// and the figures it draws (its report as text) as its description, read when asked,
// so they always match what the canvas shows.
class CanvasAccessible final : public QAccessibleWidget {
public:
    CanvasAccessible(QWidget* canvas, const AnalyzerFrame& frame);

    // Makes Qt's accessibility ask this type for the frame's canvas.
    static void Register(QWidget& canvas, const AnalyzerFrame& frame);

    // Tells a screen reader that is listening that the canvas shows something new.
    static void Changed(QWidget& canvas, QAccessible::Event change);

    QString text(QAccessible::Text kind) const override;

private:
    const AnalyzerFrame& m_frame;
};
