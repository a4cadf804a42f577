#pragma once

#include "windowing/WindowSystem.h"

// Windows that are never shown: the commands of a picture or report run through the
// application as a user's input would, and the top window is painted once at the end.
class HeadlessWindowSystem final : public WindowSystem {
public:
    void TopWindowChanged() override {}
    void MenuStateChanged() override {}
    void InvalidateChartArea() override {}
    void DrawNow(const std::function<void(Canvas&)>&) override {}
    void ShowDialog(CommandId) override {}
    void ShowMessage(MessageKind, const std::string&, const std::string&) override {}
    void Quit() override {}
};
