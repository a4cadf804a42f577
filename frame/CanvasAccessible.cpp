/*
 * Gives assistive technology a text view of a painted canvas. Register records which frame belongs
 * to a canvas and installs Make as Qt's factory; Qt then calls Make for an object, and text()
 * answers from the frame's current state.
 */
#include "frame/CanvasAccessible.h"

#include "frame/AnalyzerFrame.h"
#include "frame/WindowFigures.h"

#include <map>

namespace {

// The canvases and their frames; a canvas leaves when it is destroyed.
std::map<const QObject*, const AnalyzerFrame*>& Canvases()
{
    static std::map<const QObject*, const AnalyzerFrame*> canvases;
    return canvases;
}

// Qt offers the factory other objects too; nullptr leaves those to Qt's other factories. The cast
// holds because Register accepts only widgets.
QAccessibleInterface* Make(const QString&, QObject* object)
{
    const auto found = Canvases().find(object);
    if (found == Canvases().end())
        return nullptr;
    return new CanvasAccessible(static_cast<QWidget*>(object), *found->second);
}

} // namespace

CanvasAccessible::CanvasAccessible(QWidget* canvas, const AnalyzerFrame& frame)
    : QAccessibleWidget(canvas, QAccessible::Chart)
    , m_frame(frame)
{
}

void CanvasAccessible::Register(QWidget& canvas, const AnalyzerFrame& frame)
{
    // A static initialiser runs once, so further canvases add a map entry but no second factory.
    static const bool installed = [] {
        QAccessible::installFactory(Make);
        return true;
    }();
    (void)installed;
    Canvases()[&canvas] = &frame;
    // Without this, a later object at the same address would be taken for the old canvas.
    QObject::connect(&canvas, &QObject::destroyed, [](QObject* gone) { Canvases().erase(gone); });
}

void CanvasAccessible::Changed(QWidget& canvas, QAccessible::Event change)
{
    // Without a listener the figures are not worked out at all.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&canvas, change);
    QAccessible::updateAccessibility(&event);
}

QString CanvasAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name: return m_frame.windowTitle();
    case QAccessible::Description: return QString::fromStdString(WindowFigures::Text(m_frame.Application()));
    default: return QAccessibleWidget::text(kind);
    }
}
