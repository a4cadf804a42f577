/*
 * Adds --format to a command's parser and reads it back as one of the formats that command offers.
 * The option must be added before the parse and read after it. A reading holds either a format or
 * a problem, not both.
 */
#include "app/FormatOption.h"

#include "app/ArgumentBytes.h"
#include "app/NameSuggestion.h"
#include "history/ShownName.h"

#include <QCommandLineParser>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

const QString kFormat = QStringLiteral("format");

std::string_view NameOf(ReportFormat format)
{
    switch (format) {
    case ReportFormat::Text: return "text";
    case ReportFormat::Csv: return "csv";
    case ReportFormat::Json: return "json";
    }
    return "text";
}

} // namespace

void AddFormatOption(QCommandLineParser& parser, const QString& description)
{
    // The last value is the default, so a command that does not offer text would refuse its own
    // default.
    parser.addOption({kFormat, description, QStringLiteral("FORMAT"), QStringLiteral("text")});
}

FormatReading ReadFormatOption(const QCommandLineParser& parser, std::initializer_list<ReportFormat> offered)
{
    const std::string name = ArgumentBytes::Of(parser.value(kFormat));
    const std::optional<ReportFormat> format = ReportFormatNamed(name);
    // A known format the command does not offer is refused like an unknown word: csv, where text
    // and json are offered, "is not one of text, json".
    if (format && std::find(offered.begin(), offered.end(), *format) != offered.end())
        return {format, {}};
    std::vector<std::string_view> names;
    std::string listed;
    for (const ReportFormat each : offered) {
        names.push_back(NameOf(each));
        listed += (listed.empty() ? "" : ", ") + std::string(NameOf(each));
    }
    return {std::nullopt,
            "--format '" + ShownName(name) + "' is not one of " + listed + NameSuggestion::DidYouMean(name, names)};
}
