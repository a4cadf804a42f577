#include "app/HeldHistory.h"

#include "history/HistoryFile.h"
#include "storage/ShownName.h"
#include "storage/TextFile.h"

#include <QFile>
#include <QFileInfo>

HeldHistory HeldHistory::Read(const QString& historyPath)
{
    const std::string path = ShownName(QFile::encodeName(historyPath).toStdString());
    const FileReading file = TextFile::Read(QFile::encodeName(historyPath).toStdString(), HistoryFile::kMaxFileBytes);
    if (const QFileInfo link(historyPath); file.outcome == FileOutcome::Missing && link.isSymLink())
        return {std::nullopt, "the history file " + path + " is a link to "
                                  + ShownName(QFile::encodeName(link.symLinkTarget()).toStdString())
                                  + ", which is not there (is the drive it lies on connected?)"};
    if (file.outcome == FileOutcome::Missing)
        return {DrawHistory::BuiltIn(), {}};
    if (file.outcome != FileOutcome::Read)
        return {std::nullopt, "the history file " + path + " cannot be used: " + file.problem};
    HistoryFileReading reading = HistoryFile::Read(file.text);
    if (reading.outcome == ReadOutcome::Damaged) {
        const std::string where = reading.line > 0 ? ":" + std::to_string(reading.line) : std::string();
        return {std::nullopt, "the history file " + path + where + " cannot be used: " + reading.problem
                                  + " (the analyzer would set it aside when it starts)"};
    }
    return {DrawHistory::FromArchive(std::move(reading.draws)), {}};
}
