/*
 * Decides from the raw arguments whether the program opens its windows or answers on the command
 * line, then does so. Run keeps the argument bytes first, then Classify sorts the words before a
 * Qt application exists, and the resulting Invocation leads to RunHeadless or RunWindows. Both of
 * those build their application and then read the arguments a second time with QCommandLineParser.
 * The two option tables and IsQtOption serve Classify as well as WithoutQtOptions, so that both
 * readings step over the same Qt options.
 */
#include "app/CommandLine.h"

#include "app/ArgumentBytes.h"
#include "app/CommandLineHelp.h"
#include "app/NameSuggestion.h"
#include "app/StandardStreams.h"
#include "app/WindowProgram.h"
#include "frame/NoDisplayMessage.h"
#include "history/ShownName.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace {

// Views a string literal, so data() ends in a null character and can be passed where a C string is
// wanted, as it is further down.
constexpr std::string_view kProgram = CommandLineHelp::kProgram;

// Qt's own window options; QApplication reads them (and the value of those that take
// one) off the command line. Any other option is ours and is checked before a display
// is looked for.
constexpr std::array<std::string_view, 14> kQtValueOptions = {"-platform",        "-platformpluginpath",
                                                              "-platformtheme",   "-plugin",
                                                              "-qwindowgeometry", "-qwindowicon",
                                                              "-qwindowtitle",    "-geometry",
                                                              "-title",           "-icon",
                                                              "-display",         "-style",
                                                              "-stylesheet",      "-session"};
constexpr std::array<std::string_view, 6> kQtFlagOptions = {"-reverse", "-nograb",      "-dograb",
                                                            "-sync",    "-widgetcount", "-testability"};

// Classify compares with this name spelled out with its dashes, so the two must change together.
const QString kQuitAfterFirstFrame = QStringLiteral("quit-after-first-frame");
const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("velmora-lotto-analyzer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LOTTO_VERSION));
}

// The pointer goes to an element behind the span, not into the local span, so it stays good after
// the return and Invocation can carry it through the run. The whole name must match, case
// included; otherwise the result is null.
const SubCommand* FindSubCommand(std::string_view name)
{
    const auto commands = CommandLine::SubCommands();
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [name](const SubCommand& command) { return name == command.name; });
    return found == commands.end() ? nullptr : &*found;
}

std::vector<std::string_view> CommandNames()
{
    std::vector<std::string_view> names;
    for (const SubCommand& command : CommandLine::SubCommands())
        names.emplace_back(command.name);
    return names;
}

// Options that are one word, with no value after them to step over. The debugger option has its
// value behind an equals sign in the same word, hence the test by prefix.
bool IsQtOption(std::string_view argument)
{
    return std::find(kQtFlagOptions.begin(), kQtFlagOptions.end(), argument) != kQtFlagOptions.end()
           || argument.starts_with("-qmljsdebugger=");
}

// Without a command word, the analyzer starts its windows, on a results file to import
// when one is named (what a desktop's "Open with" passes); any option of ours beyond
// the window ones, and any word that is neither a command nor a file, is read headless.
struct Invocation {
    bool headless = false;
    const SubCommand* command = nullptr;
    std::optional<std::string> file;
    // Run makes this a mistake, but only when the windows would open.
    bool secondFile = false;
};

// Walks the words from left to right, passing over options and files, until a word settles the
// matter. For "--help import" the first word sets headless and the walk goes on, so import is
// still found and the help shown is that command's.
Invocation Classify(int argc, char** argv)
{
    Invocation invocation;
    for (int at = 1; at < argc; ++at) {
        const std::string_view argument = argv[at];
        if (std::find(kQtValueOptions.begin(), kQtValueOptions.end(), argument) != kQtValueOptions.end()) {
            // The value goes with its option, so "-title import" does not run the import command.
            // With no value left, the index passes argc and the loop ends.
            ++at;
            continue;
        }
        if (argument == "--quit-after-first-frame" || IsQtOption(argument))
            continue;
        // A lone dash counts as a word, not as an option.
        if (argument.starts_with('-') && argument != "-") {
            invocation.headless = true;
            continue;
        }
        // Commands are looked up before files, so a file named import is reached as ./import.
        invocation.command = FindSubCommand(argument);
        // By its bytes: a name that is no UTF-8 is still a file.
        struct stat status {};
        if (invocation.command == nullptr && ::stat(argv[at], &status) == 0) {
            // Must come before the assignment below, or the first file would already count as the
            // second.
            invocation.secondFile = invocation.file.has_value();
            invocation.file = std::string(argument);
            continue;
        }
        // Reached by a command and by a word that is neither a command nor a file. Later words are
        // left to the parser, so a command's own file argument is not taken for one to open in the
        // windows.
        invocation.headless = true;
        break;
    }
    return invocation;
}

// Builds the description that stands in the program's help. The two blanks before and after each
// command and status are the form HelpLayout::Wrapped recognises as an entry; without them a long
// summary would not be wrapped in its own column.
QString CommandsText()
{
    QString text = QStringLiteral(
        "Velmora 'Lotto 6/44' Analyzer. Without a command it opens its windows, and with a "
        "results file FILE it opens them with the import of that file.\n\nCommands:");
    auto syntaxOf = [](const SubCommand& command) {
        return QStringLiteral("%1 %2").arg(QLatin1String(command.name), QLatin1String(command.arguments));
    };
    // A first pass finds the longest syntax, so that the second can line up the summaries.
    qsizetype width = 0;
    for (const SubCommand& command : CommandLine::SubCommands())
        width = std::max(width, syntaxOf(command).size());
    // The negative field width aligns to the left. If the longest syntax has 15 characters,
    // "import FILE|-" with its 13 is padded by two blanks, and the format adds its own two.
    for (const SubCommand& command : CommandLine::SubCommands())
        text += QStringLiteral("\n  %1  %2")
                    .arg(syntaxOf(command), -static_cast<int>(width))
                    .arg(QLatin1String(command.summary));
    text +=
        QStringLiteral("\n\n'%1 COMMAND --help' describes a command's options.").arg(QLatin1String(kProgram.data()));
    text += QStringLiteral("\n\nExit status:");
    for (const ExitStatus& status : kExitStatuses)
        text += QStringLiteral("\n  %1  %2")
                    .arg(static_cast<int>(status.code))
                    .arg(QString::fromUtf8(status.meaning.data(), static_cast<qsizetype>(status.meaning.size())));
    return text;
}

// The options every form of the command line takes. Qt's --help-all would list Qt's
// window options, which no command takes, so only --help is offered.
void AddProgramOptions(QCommandLineParser& parser)
{
    // Makes -help mean --help; Qt's default would read it as the four short options -h, -e, -l and
    // -p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption({{QStringLiteral("h"), kHelp}, QStringLiteral("Show this help.")});
    parser.addOption({{QStringLiteral("v"), kVersion}, QStringLiteral("Show the version.")});
    QCommandLineOption quit(kQuitAfterFirstFrame, QStringLiteral("End once the first frame is painted."));
    // Being hidden also keeps it out of CommandLineHelp::OptionNames, which reads the help text,
    // so it is not suggested for a mistyped option.
    quit.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quit);
}

// WriteOutput returns an empty string when all went well. A failed write ends in Refused, so a
// script does not take missing help or version text for success.
int Answer(const QString& text)
{
    if (std::string problem = StandardStreams::WriteOutput(text.toStdString()); !problem.empty()) {
        StandardStreams::WriteError(std::string(kProgram) + ": " + problem + "\n");
        return static_cast<int>(ExitCode::Refused);
    }
    return static_cast<int>(ExitCode::Success);
}

// The handler that stood before PassOnQtMessages, which calls it for whatever it lets through. It
// is a global because Qt takes a plain function pointer, which cannot carry state.
QtMessageHandler g_qtMessages = nullptr;

// A command paints without a display and never needs the runtime folder that Qt
// notes it lacks; the note would break the one style of every message the command
// line writes. Anything else Qt says goes on as before.
void PassOnQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("QStandardPaths: ")) && message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    if (g_qtMessages != nullptr)
        g_qtMessages(type, context, message);
}

// Qt keeps using argc and argv while the application lives, so argc is passed by reference down
// from RunHeadless, whose parameter outlives the application. A copy made here would be gone on
// return.
std::unique_ptr<QCoreApplication> HeadlessApplication(int& argc, char** argv, const SubCommand* command)
{
    if (command == nullptr || command->needs == CommandNeeds::Core)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Has to be set before the QGuiApplication is built, since its constructor loads the platform
    // plugin. It replaces a value inherited from the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed ahead of the constructor too, so that what Qt says during start-up already passes
    // through the filter.
    g_qtMessages = qInstallMessageHandler(PassOnQtMessages);
    return std::make_unique<QGuiApplication>(argc, argv);
}

// A slash or a dot suggests that a file was meant: "results.csv" is reported as no command or
// file, while "imprt" is reported as an unknown command and compared with the command names.
std::string UnknownWord(const std::string& word)
{
    if (word.find('/') != std::string::npos || word.find('.') != std::string::npos)
        return "no command or file named '" + ShownName(word) + "'";
    const std::vector<std::string_view> names = CommandNames();
    return "unknown command '" + ShownName(word) + "'" + NameSuggestion::DidYouMean(word, names);
}

// A command runs without Qt's windows, whose options a mistake beside them must not hide.
QStringList WithoutQtOptions(const QStringList& arguments)
{
    QStringList ours;
    // QCoreApplication leaves window options among its arguments, where the parser would call them
    // unknown. "import -title x a.csv" becomes "import a.csv"; the program's name stays first,
    // where the parser expects it.
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const std::string argument = arguments[at].toStdString();
        if (std::find(kQtValueOptions.begin(), kQtValueOptions.end(), argument) != kQtValueOptions.end())
            ++at;
        else if (!IsQtOption(argument))
            ours.push_back(arguments[at]);
    }
    return ours;
}

// The application comes first because QCoreApplication::arguments() needs one, and options are
// added before the parse. A parse mistake is answered before --help, and --help before the
// positional words are looked at, so "import --help" needs no file.
int RunHeadless(int argc, char** argv, const SubCommand* command)
{
    const std::unique_ptr<QCoreApplication> application = HeadlessApplication(argc, argv, command);
    NameTheProgram();
    QCommandLineParser parser;
    // Empty stands for the program itself in the CommandLineHelp calls below.
    const std::string_view name = command != nullptr ? std::string_view(command->name) : std::string_view();
    AddProgramOptions(parser);
    if (command != nullptr) {
        parser.setApplicationDescription(QLatin1String(command->summary));
        command->addOptions(parser);
    } else {
        parser.setApplicationDescription(CommandsText());
        parser.addPositionalArgument(
            QStringLiteral("COMMAND | FILE"),
            QStringLiteral("One of the commands above, or a results file to import in the windows."),
            QStringLiteral("[COMMAND | FILE]"));
    }
    const QStringList arguments = WithoutQtOptions(QCoreApplication::arguments());
    // Unlike process(), parse() neither prints nor exits on a mistake, which leaves the wording
    // and the exit status to this code.
    if (!parser.parse(arguments))
        return CommandLineHelp::Mistake(CommandLineHelp::ParseProblem(parser, arguments, name), name);
    if (parser.isSet(kHelp))
        return Answer(CommandLineHelp::HelpText(parser, name));
    if (parser.isSet(kVersion))
        return Answer(
            QStringLiteral("%1 %2\n").arg(QLatin1String(kProgram.data()), QCoreApplication::applicationVersion()));
    const QStringList positional = parser.positionalArguments();
    if (command == nullptr) {
        // A lone "--" gets here: Classify takes it for an option, but the parser takes it for the
        // end of the options, and no word is left.
        if (positional.isEmpty())
            return CommandLineHelp::Mistake("no command given", name);
        return CommandLineHelp::Mistake(UnknownWord(ArgumentBytes::Of(positional.front())), name);
    }
    // The first positional word is taken as the command's name and dropped, so "import a.csv"
    // hands the command just a.csv.
    const CommandResult result = command->run(parser, positional.mid(1));
    // A usage mistake found by the command gets the same pointer to --help as a parse mistake;
    // other messages are written without it.
    if (result.code == ExitCode::Usage)
        return CommandLineHelp::Mistake(result.message, name);
    if (!result.message.empty())
        StandardStreams::WriteError(std::string(kProgram) + ": " + result.message + "\n");
    return static_cast<int>(result.code);
}

// Classify sends only files, Qt's options and the first-frame option here, so the parser has
// little left to refuse. Install and Remove stand close around the QApplication, which limits the
// special message handling to its construction.
int RunWindows(int argc, char** argv, const std::optional<std::string>& file)
{
    NoDisplayMessage::Install(kProgram.data());
    const QApplication application(argc, argv);
    NoDisplayMessage::Remove();
    NameTheProgram();
    QApplication::setApplicationDisplayName(QStringLiteral("Velmora 'Lotto 6/44' Analyzer"));
    // The desktop entry's name, so a desktop matches the windows to it and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.velmora.LottoAnalyzer"));
    QCommandLineParser parser;
    AddProgramOptions(parser);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A results file to import."));
    const QStringList arguments = QCoreApplication::arguments();
    if (!parser.parse(arguments))
        return CommandLineHelp::Mistake(CommandLineHelp::ParseProblem(parser, arguments, {}), {});
    const WindowProgram::FirstFrame firstFrame =
        parser.isSet(kQuitAfterFirstFrame) ? WindowProgram::FirstFrame::Quit : WindowProgram::FirstFrame::Stay;
    // The file is the one Classify kept as bytes. The parser's positional text is not used for it,
    // since a QString cannot faithfully hold a name that is no UTF-8.
    return WindowProgram::Run(firstFrame, file);
}

} // namespace

int CommandLine::Run(int argc, char** argv)
{
    // Comes first, while argv is still as typed: the Qt applications may take their own options
    // out of it, and ArgumentBytes is asked for a word's bytes after that.
    ArgumentBytes::Remember(argc, argv);
    const Invocation invocation = Classify(argc, argv);
    // "a.csv b.csv" with two existing files is a mistake, but "a.csv b.csv --help" is headless and
    // gets the help.
    if (invocation.secondFile && !invocation.headless)
        return CommandLineHelp::Mistake("the windows open one results file at a time", {});
    if (invocation.headless)
        return RunHeadless(argc, argv, invocation.command);
    return RunWindows(argc, argv, invocation.file);
}
