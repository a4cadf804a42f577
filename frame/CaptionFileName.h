#pragma once

#include <QString>

// The name, without its suffix, under which a file of what a window shows is offered:
// the window's caption without quotes, its blanks as single spaces, and the characters
// a file name cannot hold ('/' and NUL) as '-', so "Velmora 'Lotto 6/44' Analyzer"
// offers "Velmora Lotto 6-44 Analyzer" and never a file in a folder "Velmora Lotto 6".
// A caption with nothing left offers "picture".
QString CaptionFileName(const QString& caption);
