#pragma once

#include <QString>

#include <cstdint>
#include <string>

class QCommandLineParser;

// How the program ends: 0 done, 1 the input was refused (nothing changed), 2 the
// command line itself was wrong (the usage is printed).
enum class ExitCode : std::uint8_t { Success = 0, Refused = 1, Usage = 2 };

// What a sub-command reports back when it ends; `message` goes to standard error
// after "lotto-analyzer: " and, for Usage, before the usage text.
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
