#pragma once

#include "windowing/CommandNumbers.h"

#include <string>
#include <vector>

// The About box and the help dialogs as built-in resource tables. Positions and sizes
// are in dialog units: horizontally a quarter of the dialog font's average character
// width, vertically an eighth of its character height. A dialog's position is relative
// to the client area of the window that owns it; its size is that of its client area.
enum class DialogControlKind { Text, CentredText, Icon, PushButton, Frame };

// Help dialogs use the default dialog font; the About box asks for the 10-point
// "System" font.
enum class DialogFont { Default, System };

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct DialogControl {
    DialogControlKind kind = DialogControlKind::Text;
    int id = -1;
    DialogRect rect;
    std::string text;
};

struct DialogResource {
    std::string name;
    CommandId command = CommandId::About;
    std::string caption;
    DialogRect rect;
    std::vector<DialogControl> controls;
    DialogFont font = DialogFont::Default;
};

constexpr int kDialogStaticId = -1; // texts, the icon and the frame are never addressed
constexpr int kDialogOkId = 1;

// Every dialog: the About box first, then the help dialogs.
const std::vector<DialogResource>& DialogResources();

// The dialog that a command opens, or nullptr when the command opens none.
const DialogResource* DialogForCommand(CommandId command);
