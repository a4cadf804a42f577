#include "frame/ResourceDialog.h"

#include "frame/DialogText.h"
#include "frame/DialogUnits.h"
#include "render/ProgramResources.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPalette>
#include <QPushButton>

namespace {

// At this size the average letter is about eight pixels wide and a line sixteen
// pixels high, the proportions the dialog tables were laid out for, and the widest
// dialog still fits inside a view.
constexpr int kDialogFontPixels = 13;
constexpr int kIconPixels = 32;

// A dialog is placed relative to its owner's client area: for the frame, the canvas
// below its menu bar.
QPoint ClientOrigin(QWidget* owner)
{
    if (owner == nullptr)
        return {0, 0};
    QWidget* client = owner;
    if (auto* frame = qobject_cast<QMainWindow*>(owner); frame != nullptr && frame->centralWidget() != nullptr)
        client = frame->centralWidget();
    return client->mapToGlobal(QPoint(0, 0));
}

// Two help dialogs end a little above the bottom of their OK button; the client area
// grows to hold every push button whole.
QSize ButtonsExtent(const DialogResource& resource, const DialogUnits& units)
{
    QSize extent;
    for (const DialogControl& control : resource.controls) {
        if (control.kind == DialogControlKind::PushButton) {
            const QRect button = units.ToPixels(control.rect);
            extent = extent.expandedTo(QSize(button.right() + 1, button.bottom() + 1));
        }
    }
    return extent;
}

} // namespace

ResourceDialog::ResourceDialog(const DialogResource& resource, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setModal(true);
    setWindowTitle(QString::fromStdString(resource.caption));
    const QFont font = FontFor(resource.font);
    setFont(font);
    const DialogUnits units(font);
    m_lineHeight = units.CharHeight();
    const QRect frame = units.ToPixels(resource.rect);
    setFixedSize(frame.size().expandedTo(ButtonsExtent(resource, units)));
    move(ClientOrigin(owner) + frame.topLeft());
    for (const DialogControl& control : resource.controls)
        AddControl(control, units.ToPixels(control.rect));
}

QFont ResourceDialog::FontFor(DialogFont kind)
{
    QFont font = ProgramFont();
    font.setPixelSize(kDialogFontPixels);
    font.setBold(kind == DialogFont::System);
    return font;
}

void ResourceDialog::AddControl(const DialogControl& control, const QRect& rect)
{
    switch (control.kind) {
    case DialogControlKind::Text:
    case DialogControlKind::CentredText: {
        // A text wraps inside the part of its rectangle that the dialog shows.
        const auto alignment =
            control.kind == DialogControlKind::Text ? DialogText::Alignment::Left : DialogText::Alignment::Centred;
        auto* text = new DialogText(QString::fromStdString(control.text), alignment, m_lineHeight, this);
        text->setGeometry(rect.intersected(QRect(QPoint(0, 0), size())));
        break;
    }
    case DialogControlKind::Icon: {
        // An icon keeps its natural size at the top-left corner of its rectangle.
        auto* icon = new QLabel(this);
        icon->setPixmap(ApplicationIcon().pixmap(kIconPixels, kIconPixels));
        icon->setGeometry(rect.x(), rect.y(), kIconPixels, kIconPixels);
        break;
    }
    case DialogControlKind::PushButton: {
        auto* button = new QPushButton(QString::fromStdString(control.text), this);
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setGeometry(rect);
        button->setFocus();
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
        break;
    }
    case DialogControlKind::Frame: {
        auto* outline = new QFrame(this);
        outline->setFrameStyle(QFrame::Box | QFrame::Plain);
        outline->setLineWidth(2);
        QPalette palette = outline->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        outline->setPalette(palette);
        outline->setGeometry(rect);
        outline->lower();
        break;
    }
    }
}

void ResourceDialog::reject()
{
    accept();
}

void ResourceDialog::keyPressEvent(QKeyEvent* event)
{
    // The OK button is not the default button, so Enter would do nothing by itself.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
