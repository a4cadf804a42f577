#pragma once

#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

class QCommandLineParser;

// What the command line says to a user: the help text of the program or of one of its
// commands, and a mistake in one line in the program's own style,
// "lotto-analyzer: unknown option '--perod'; did you mean '--period'? (see 'lotto-analyzer report --help')",
// never the whole usage again.
class CommandLineHelp {
public:
    static constexpr std::string_view kProgram = "lotto-analyzer";

    // The parser's help, naming the program lotto-analyzer (and the command, when there
    // is one) instead of the path it was started by, wrapped to the terminal's width.
    static QString HelpText(const QCommandLineParser& parser, std::string_view command);

    // Writes the mistake to standard error and returns the usage exit status. `command`
    // is empty for the program itself.
    static int Mistake(const std::string& problem, std::string_view command);

    // Qt's parse error in the program's words, with the closest option the parser
    // offers for an unknown one. `arguments` are what the parser read.
    static std::string ParseProblem(const QCommandLineParser& parser, const QStringList& arguments,
                                    std::string_view command);

    // Every --option the help text lists, for suggestions and the completion test.
    static std::vector<std::string> OptionNames(const QCommandLineParser& parser);
};
