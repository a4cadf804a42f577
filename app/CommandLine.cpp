#include "app/CommandLine.h"

#include "app/ArgumentBytes.h"
#include "app/StandardStreams.h"
#include "app/WindowProgram.h"
#include "qt/NoDisplayMessage.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace {

constexpr std::string_view kProgram = "lotto-analyzer";

// Qt's own window options that take a value; QApplication reads them off the command line.
constexpr std::array<std::string_view, 13> kQtValueOptions = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-geometry", "-title", "-icon", "-display", "-style", "-stylesheet"};

const QString kQuitAfterFirstFrame = QStringLiteral("quit-after-first-frame");

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("velmora-lotto-analyzer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTTO_VERSION));
}

const SubCommand* FindSubCommand(std::string_view name)
{
    const auto commands = CommandLine::SubCommands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [name](const SubCommand& command) { return name == command.name; });
    return found == commands.end() ? nullptr : &*found;
}

// Without a command word and without an option of ours beyond the window ones, the
// analyzer starts its windows; everything else is read headless.
struct Invocation {
    bool headless = false;
    const SubCommand* command = nullptr;
};

Invocation Classify(int argc, char** argv)
{
    Invocation invocation;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (std::find(kQtValueOptions.begin(), kQtValueOptions.end(), argument) != kQtValueOptions.end()) {
            ++at;
            continue;
        }
        if (argument == "--quit-after-first-frame")
            continue;
        if (argument.starts_with("--") || argument == "-h" || argument == "-?" || argument == "-v") {
            invocation.headless = true;
            continue;
        }
        if (argument.starts_with('-'))
            continue;
        invocation.headless = true;
        invocation.command = FindSubCommand(argument);
        break;
    }
    return invocation;
}

QString CommandsText()
{
    QString text = QStringLiteral("Velmora 'Lotto 6/44' Analyzer. Without a command it opens its windows.\n\nCommands:");
    auto syntaxOf = [](const SubCommand& command) {
        return QStringLiteral("%1 %2").arg(QLatin1String(command.name), QLatin1String(command.arguments));
    };
    qsizetype width = 0;
    for (const SubCommand& command : CommandLine::SubCommands())
        width = std::max(width, syntaxOf(command).size());
    for (const SubCommand& command : CommandLine::SubCommands())
        text += QStringLiteral("\n  %1  %2").arg(syntaxOf(command), -static_cast<int>(width)).arg(QLatin1String(command.summary));
    text += QStringLiteral("\n\n'%1 COMMAND --help' describes a command's options.").arg(QLatin1String(kProgram.data()));
    return text;
}

void AddProgramOptions(QCommandLineParser& parser)
{
    QCommandLineOption quit(kQuitAfterFirstFrame, QStringLiteral("End once the first frame is painted."));
    quit.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quit);
}

int Usage(const QCommandLineParser& parser, const std::string& problem)
{
    StandardStreams::WriteError(std::string(kProgram) + ": " + problem + "\n\n" + parser.helpText().toStdString());
    return static_cast<int>(ExitCode::Usage);
}

int Answer(const QString& text)
{
    if (std::string problem = StandardStreams::WriteOutput(text.toStdString()); !problem.empty()) {
        StandardStreams::WriteError(std::string(kProgram) + ": " + problem + "\n");
        return static_cast<int>(ExitCode::Refused);
    }
    return static_cast<int>(ExitCode::Success);
}

std::unique_ptr<QCoreApplication> HeadlessApplication(int& argc, char** argv, const SubCommand* command)
{
    if (command == nullptr || command->needs == CommandNeeds::Core)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

int RunHeadless(int argc, char** argv, const SubCommand* command)
{
    const std::unique_ptr<QCoreApplication> application = HeadlessApplication(argc, argv, command);
    NameTheProgram();
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandsText());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    AddProgramOptions(parser);
    if (command != nullptr) {
        parser.setApplicationDescription(QLatin1String(command->summary));
        parser.addPositionalArgument(QLatin1String(command->name), QStringLiteral("The command."));
        command->addOptions(parser);
    } else {
        parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("One of the commands above."),
                                     QStringLiteral("[command]"));
    }
    if (!parser.parse(QCoreApplication::arguments()))
        return Usage(parser, parser.errorText().toStdString());
    if (parser.isSet(help))
        return Answer(parser.helpText());
    if (parser.isSet(version))
        return Answer(QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram.data()), QCoreApplication::applicationVersion()));
    const QStringList positional = parser.positionalArguments();
    if (command == nullptr) {
        if (positional.isEmpty())
            return Usage(parser, "no command given");
        return Usage(parser, "unknown command '" + positional.front().toStdString() + "'");
    }
    const CommandResult result = command->run(parser, positional.mid(1));
    if (result.code == ExitCode::Usage)
        return Usage(parser, result.message);
    if (!result.message.empty())
        StandardStreams::WriteError(std::string(kProgram) + ": " + result.message + "\n");
    return static_cast<int>(result.code);
}

int RunWindows(int argc, char** argv)
{
    NoDisplayMessage::Install(kProgram.data());
    const QApplication application(argc, argv);
    NoDisplayMessage::Remove();
    NameTheProgram();
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));
    QCommandLineParser parser;
    parser.setApplicationDescription(CommandsText());
    AddProgramOptions(parser);
    if (!parser.parse(QCoreApplication::arguments()))
        return Usage(parser, parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        return Usage(parser, "unknown command '" + parser.positionalArguments().front().toStdString() + "'");
    return WindowProgram::Run(parser.isSet(kQuitAfterFirstFrame) ? WindowProgram::FirstFrame::Quit
                                                                 : WindowProgram::FirstFrame::Stay);
}

} // namespace

int CommandLine::Run(int argc, char** argv)
{
    ArgumentBytes::Remember(argc, argv);
    const Invocation invocation = Classify(argc, argv);
    if (invocation.headless)
        return RunHeadless(argc, argv, invocation.command);
    return RunWindows(argc, argv);
}
