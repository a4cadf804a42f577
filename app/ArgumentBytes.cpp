/*
 * Keeps a copy of the raw argv strings and finds the one whose local 8-bit decoding equals a given
 * text, so Remember has to run before Of.
 */
#include "app/ArgumentBytes.h"

#include <QFile>

#include <vector>

namespace {

std::vector<std::string>& Given()
{
    static std::vector<std::string> arguments;
    return arguments;
}

} // namespace

void ArgumentBytes::Remember(int argc, char** argv)
{
    Given().assign(argv, argv + argc);
}

std::string ArgumentBytes::Of(const QString& argument)
{
    for (const std::string& given : Given())
        if (QString::fromLocal8Bit(given.data(), static_cast<qsizetype>(given.size())) == argument)
            return given;
    return QFile::encodeName(argument).toStdString();
}
