#include "app/HeldHistory.h"

#include "history/HistoryFile.h"
#include "history/TextFile.h"

#include <QFile>

HeldHistory HeldHistory::Read(const QString& historyPath)
{
    const std::string path = historyPath.toStdString();
    const FileReading file = TextFile::Read(QFile::encodeName(historyPath).toStdString(), HistoryFile::kMaxFileBytes);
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
