#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

// Ends the program once a widget has been painted for the first time: the start-up
// benchmark's "--quit-after-first-frame".
class FirstFrameQuit final : public QObject {
public:
    explicit FirstFrameQuit(QWidget& widget)
        : QObject(&widget)
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint runs first; the quit comes after it in the event loop.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
        }
        return false;
    }
};
