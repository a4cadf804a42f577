#pragma once

#include "app/SubCommand.h"

#include <QString>

#include <string_view>

// Writes a command's output to standard output ("-") or to the file the argument
// names, through the program's one writer (storage/FileWriter.h): whole or not at
// all, never over the history, a device written in place.
CommandResult WriteTextOutput(const QString& target, std::string_view bytes);
