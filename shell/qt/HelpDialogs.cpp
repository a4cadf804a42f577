/*
 * ShowHelpDialog ignores both arguments and returns at once.
 */
#include "shell/qt/HelpDialogs.h"

void ShowHelpDialog(QWidget*, int) { }
