#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>

// An icon that is made only when something first asks for its pixels or its sizes.
// Qt makes an icon from a picture file by reading the file's format, and the first
// such read loads every image format plugin there is; an icon that a start-up only
// hands on (a window's icon, a menu bar's overflow arrow) need not pay for that before
// the first frame. Copies share the one icon, made once.
class DeferredIconEngine final : public QIconEngine {
public:
    static QIcon Icon(std::function<QIcon()> make);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    // Never null, so that asking does not make the icon.
    bool isNull() override { return false; }

private:
    struct Deferred {
        std::function<QIcon()> make;
        QIcon icon;
    };

    explicit DeferredIconEngine(std::shared_ptr<Deferred> deferred);
    const QIcon& Made();

    std::shared_ptr<Deferred> m_deferred;
};
