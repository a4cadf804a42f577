#pragma once

#include "windowing/Canvas.h"
#include "windowing/CommandNumbers.h"

#include <functional>
#include <string>

class ViewWindow;

enum class MessageKind : std::uint8_t { Information, Warning, Error };

// What the application needs of the platform that shows its windows. The frame in
// frame/ implements it; core tests use a fake.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // The window on top changed (opened or closed): show its caption, menu and
    // buttons, erase the canvas to light grey and paint it.
    virtual void TopWindowChanged() = 0;
    // The top window's menu items changed their enabled state.
    virtual void MenuStateChanged() = 0;
    // Repaint the chart area of the top window without erasing it first.
    virtual void InvalidateChartArea() = 0;
    // Draw onto the top window at once, outside its paint.
    virtual void DrawNow(const std::function<void(Canvas&)>& draw) = 0;
    // Run the modal About or help dialog of the command, owned by the top window.
    virtual void ShowDialog(CommandId command) = 0;
    // Tell the user something that went wrong or needs attention.
    virtual void ShowMessage(MessageKind kind, const std::string& title, const std::string& text) = 0;
    // End the program.
    virtual void Quit() = 0;
};
