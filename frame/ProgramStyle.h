#pragma once

#include <QProxyStyle>

// The platform's own style, with one difference: the menu bar's overflow button gets
// its arrow icon only when the button is first shown. Every menu bar asks for that icon
// when it is made, and the style's picture files for it would load every image format
// plugin during the start.
class ProgramStyle final : public QProxyStyle {
public:
    // Makes it the style of the running application, before its first window.
    static void Install();

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override;
};
