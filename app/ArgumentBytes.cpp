/*
 * Keeps a copy of the raw arguments in one static list, which Remember fills and Of searches for
 * the entry that decodes to a given text. Remember has to run first, or Of can only encode the
 * text.
 */
#include "app/ArgumentBytes.h"

#include "history/ShownName.h"

#include <QFile>

#include <vector>

namespace {

std::vector<std::string>& Given()
{
    static std::vector<std::string> arguments;
    return arguments;
}

bool Reads(std::string_view given, const QString& argument)
{
    return QString::fromLocal8Bit(given.data(), static_cast<qsizetype>(given.size())) == argument;
}

} // namespace

void ArgumentBytes::Remember(int argc, char** argv)
{
    Given().assign(argv, argv + argc);
}

std::string ArgumentBytes::Of(const QString& argument)
{
    for (const std::string& given : Given())
        if (Reads(given, argument))
            return given;
    // Whole arguments were tried first; here --file=a=b is split at its first equals sign and
    // yields a=b.
    for (const std::string& given : Given()) {
        const std::size_t equals = given.find('=');
        if (given.starts_with('-') && equals != std::string::npos
            && Reads(std::string_view(given).substr(equals + 1), argument))
            return given.substr(equals + 1);
    }
    return QFile::encodeName(argument).toStdString();
}

std::string ArgumentBytes::Shown(const QString& argument)
{
    return ShownName(Of(argument));
}
