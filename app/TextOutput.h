#pragma once

#include "app/SubCommand.h"

#include <QString>

#include <string>

// Writes a command's text to standard output ("-") or to a file, whole or not at all:
// the file is written beside its place and renamed into it, so a failure leaves the
// old file, or none, never part of one.
CommandResult WriteTextOutput(const QString& target, const std::string& text);
