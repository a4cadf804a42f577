#pragma once

#include "app/ExitCode.h"

#include <QString>

#include <cstdint>
#include <string>

class QCommandLineParser;

// What a sub-command reports back when it ends; `message` goes to standard error
// after "lotto-analyzer: " and, for Usage, before the pointer to the command's help.
struct CommandResult {
    ExitCode code = ExitCode::Success;
    std::string message;
};

// One headless sub-command, `lotto-analyzer NAME ARGUMENTS`: its options and its
// positional arguments are added to the parser before the command line is parsed,
// then Run reads them (`arguments` are the positional ones after NAME). A command
// writes its results to standard output (StandardStreams) and never opens a window.
// What a command needs besides Qt Core: painting with fonts needs a QGuiApplication,
// which the command line makes on the "offscreen" platform, so no display is needed.
enum class CommandNeeds : std::uint8_t { Core, Painting };

struct SubCommand {
    const char* name;      // "import"
    const char* arguments; // "FILE", as the usage shows them
    const char* summary;   // one line for --help
    void (*addOptions)(QCommandLineParser& parser);
    CommandResult (*run)(const QCommandLineParser& parser, const QStringList& arguments);
    CommandNeeds needs = CommandNeeds::Core;
};
