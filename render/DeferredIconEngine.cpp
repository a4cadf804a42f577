/*
 * Puts off making an icon until its pixels or sizes are wanted. Painting and size queries go
 * through Made, which runs the callable once and keeps the result in a state shared by all clones.
 */
#include "render/DeferredIconEngine.h"

#include <utility>

QIcon DeferredIconEngine::Icon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::make_shared<Deferred>(Deferred{std::move(make), {}})));
}

DeferredIconEngine::DeferredIconEngine(std::shared_ptr<Deferred> deferred)
    : m_deferred(std::move(deferred))
{
}

const QIcon& DeferredIconEngine::Made()
{
    // A callable still present means the icon is not made yet. Clearing it marks the work done,
    // even if the result is a null icon, and frees what it captured.
    if (m_deferred->make) {
        m_deferred->icon = m_deferred->make();
        m_deferred->make = nullptr;
    }
    return m_deferred->icon;
}

// Each call reaches the made icon's own engine as it would have been reached directly:
// a device pixel ratio of 1 hands the size through unchanged.
void DeferredIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize DeferredIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Made().pixmap(size, 1.0, mode, state).size();
}

QPixmap DeferredIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return Made().pixmap(size, 1.0, mode, state);
}

QList<QSize> DeferredIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    return Made().availableSizes(mode, state);
}

QString DeferredIconEngine::key() const
{
    return QStringLiteral("DeferredIconEngine");
}

QIconEngine* DeferredIconEngine::clone() const
{
    // Shares the state, so whichever copy is asked first makes the icon for the others.
    return new DeferredIconEngine(m_deferred);
}
