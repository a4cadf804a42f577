#pragma once

class QWidget;

// Runs the About box (command 12) or the help dialog of a help command, modally,
// owned by the given window.
void ShowHelpDialog(QWidget* owner, int command);
