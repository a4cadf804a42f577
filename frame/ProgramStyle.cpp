/*
 * Wraps the platform style and defers one icon: the base style is asked for it when the icon is
 * needed.
 */
#include "frame/ProgramStyle.h"

#include "render/DeferredIconEngine.h"

#include <QApplication>
#include <QPointer>

void ProgramStyle::Install()
{
    QApplication::setStyle(new ProgramStyle);
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton || option != nullptr)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The guarded pointer turns null if the base style is destroyed first; the icon is then empty.
    return DeferredIconEngine::Icon([style = QPointer<QStyle>(baseStyle())] {
        return style ? style->standardIcon(SP_ToolBarHorizontalExtensionButton) : QIcon();
    });
}
