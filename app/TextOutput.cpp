#include "app/TextOutput.h"

#include "app/StandardStreams.h"

#include <QSaveFile>

namespace {

CommandResult WriteFile(const QString& path, const std::string& text)
{
    const std::string name = path.toStdString();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {ExitCode::Refused, name + ": cannot be written: " + file.errorString().toStdString()};
    const auto length = static_cast<qint64>(text.size());
    if (file.write(text.data(), length) != length) {
        const std::string why = file.errorString().toStdString();
        file.cancelWriting();
        return {ExitCode::Refused, name + ": cannot be written: " + why};
    }
    if (!file.commit())
        return {ExitCode::Refused, name + ": cannot be written: " + file.errorString().toStdString()};
    return {};
}

} // namespace

CommandResult WriteTextOutput(const QString& target, const std::string& text)
{
    if (target != QStringLiteral("-"))
        return WriteFile(target, text);
    if (std::string problem = StandardStreams::WriteOutput(text); !problem.empty())
        return {ExitCode::Refused, problem};
    return {};
}
