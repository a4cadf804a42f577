/*
 * Turns what QCommandLineParser reports into the program's own help and one-line mistakes.
 * ParseProblem words a failed parse, using TypedOption for the user's spelling and OptionNames for
 * the candidates to suggest; Mistake then frames that phrase, or a caller's own, and supplies the
 * exit status. The parser must have its options before its help is read, and ParseProblem makes
 * sense only after a parse that failed.
 */
#include "app/CommandLineHelp.h"

#include "app/ArgumentBytes.h"
#include "app/HelpLayout.h"
#include "app/NameSuggestion.h"
#include "app/StandardStreams.h"
#include "app/SubCommand.h"
#include "history/ShownName.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace {

std::string Quoted(const QString& text)
{
    return "'" + ArgumentBytes::Shown(text) + "'";
}

// The unknown option as the user wrote it: "--perod" for "--perod=1-year", "-x" for "-x".
QString TypedOption(const QString& name, const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1)) {
        for (const QString& dashes : {QStringLiteral("--"), QStringLiteral("-")}) {
            QString typed = dashes + name;
            if (argument == typed || argument.startsWith(typed + QLatin1Char('=')))
                return typed;
        }
    }
    // No argument matched, so the length of the name decides: one dash for a single letter, two
    // for a longer name.
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

QString CommandLineHelp::HelpText(const QCommandLineParser& parser, std::string_view command)
{
    QString text = parser.helpText();
    // Qt names the program by argv[0], which may be a path or a link's name.
    const QString usage = QStringLiteral("Usage: ") + QCoreApplication::arguments().value(0);
    QString named = QStringLiteral("Usage: ") + QLatin1String(kProgram.data());
    if (!command.empty())
        named += QLatin1Char(' ') + QString::fromUtf8(command.data(), static_cast<qsizetype>(command.size()));
    // Only the front of the text is replaced, which keeps the options and arguments Qt lists after
    // the name. If the text starts otherwise, it stays as Qt wrote it.
    if (text.startsWith(usage))
        text.replace(0, usage.size(), named);
    return QString::fromStdString(HelpLayout::Wrapped(text.toStdString(), HelpLayout::OutputWidth()));
}

int CommandLineHelp::Mistake(const std::string& problem, std::string_view command)
{
    const std::string help = std::string(kProgram) + (command.empty() ? "" : " " + std::string(command)) + " --help";
    StandardStreams::WriteError(std::string(kProgram) + ": " + problem + " (see '" + help + "')\n");
    return static_cast<int>(ExitCode::Usage);
}

std::vector<std::string> CommandLineHelp::OptionNames(const QCommandLineParser& parser)
{
    // The parser keeps its options to itself; the help lists every one a user may give.
    std::vector<std::string> names;
    // Takes long names only, and stops before a value's name: "--columns <LIST>" gives --columns.
    static const QRegularExpression kOption(QStringLiteral("(?:^|[ ,])(--[a-z][a-z-]*)"));
    for (const QString& line : parser.helpText().split(QLatin1Char('\n'))) {
        if (!line.startsWith(QStringLiteral("  -")))
            continue;
        // Splitting at double blanks leaves the indent's empty piece as section 0 and the option
        // names as section 1. For "  -h, --help  Show this help." that is "-h, --help", so an
        // option mentioned in a description is not picked up.
        auto matches = kOption.globalMatch(line.section(QStringLiteral("  "), 1, 1));
        while (matches.hasNext())
            names.push_back(matches.next().captured(1).toStdString());
    }
    return names;
}

std::string CommandLineHelp::ParseProblem(const QCommandLineParser& parser, const QStringList& arguments,
                                          std::string_view command)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString typed = TypedOption(unknown.front(), arguments);
        const std::vector<std::string> offered = OptionNames(parser);
        // These views point into the strings of offered, which must therefore live until the
        // suggestion is made.
        std::vector<std::string_view> names(offered.begin(), offered.end());
        // The candidates all begin with two dashes, so "-perod" is compared as "--perod"; the
        // message still shows it as typed.
        const QString asLong = typed.startsWith(QStringLiteral("--")) ? typed : QLatin1Char('-') + typed;
        std::string problem = "unknown option " + Quoted(typed);
        if (!command.empty())
            problem += " for " + std::string(command);
        return problem + NameSuggestion::DidYouMean(asLong.toStdString(), names);
    }
    const QString error = parser.errorText();
    // These patterns follow Qt's English wording to the letter. Text that fits neither is still
    // reported by the last branch, which only drops the full stop and lowers the first letter.
    static const QRegularExpression kMissing(QStringLiteral("^Missing value after '(.*)'\\.$"));
    static const QRegularExpression kUnexpected(QStringLiteral("^Unexpected value after '(.*)'\\.$"));
    if (const auto match = kMissing.match(error); match.hasMatch())
        return "option " + Quoted(match.captured(1)) + " needs a value";
    if (const auto match = kUnexpected.match(error); match.hasMatch())
        return "option " + Quoted(match.captured(1)) + " takes no value";
    QString sentence = error;
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    // Qt's words may quote what was typed.
    return ShownName(sentence.toStdString());
}
