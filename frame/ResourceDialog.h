#pragma once

#include "windowing/DialogResources.h"

#include <QDialog>
#include <QFont>

// A modal dialog laid out from a dialog resource, owned by the window that received
// the command and placed relative to that window's client area. Static texts keep
// to their rectangles, wrapping at word boundaries; the About box adds its centred
// texts, the application icon and a black frame. It takes no input besides ending:
// the OK button, Enter, Escape and the title bar's close all end it the same way.
class ResourceDialog final : public QDialog {
    Q_OBJECT

public:
    ResourceDialog(const DialogResource& resource, QWidget* owner);

    // The font of the dialogs: the program's font at a size at which every help
    // text fits its rectangle; the About box's "System" font is its bold face.
    static QFont FontFor(DialogFont kind);

    // Escape and the title bar's close end the dialog as OK does.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddControl(const DialogControl& control, const QRect& rect);

    int m_lineHeight = 0;
};
