#pragma once

#include "reports/ReportFormats.h"

#include <QString>

#include <initializer_list>
#include <optional>
#include <string>

class QCommandLineParser;

// --format, as the commands that write figures take it: the formats a command offers,
// text first, which it writes when the option is left out.
void AddFormatOption(QCommandLineParser& parser, const QString& description);

struct [[nodiscard]] FormatReading {
    std::optional<ReportFormat> format;
    std::string problem; // a mistake on the command line: "--format 'jsn' is not one of text, json; …"
};

FormatReading ReadFormatOption(const QCommandLineParser& parser, std::initializer_list<ReportFormat> offered);
