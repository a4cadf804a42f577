#pragma once

#include "windowing/CommandNumbers.h"

class QWidget;

// Runs the About box or the help dialog of a help command, modally,
// owned by the given window.
void ShowHelpDialog(QWidget* owner, CommandId command);
