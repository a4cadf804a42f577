/*
 * Reads the history file into a DrawHistory, or into a sentence saying why it cannot be used. The
 * public Read functions share the private one and differ only in whether a store is told what was
 * read.
 */
#include "app/HeldHistory.h"

#include "history/HistoryFile.h"
#include "history/ShownName.h"
#include "storage/HistoryFileStore.h"
#include "storage/PathName.h"
#include "storage/TextFile.h"

HeldHistory HeldHistory::Read(const std::string& historyPath)
{
    return Read(historyPath, nullptr);
}

HeldHistory HeldHistory::Read(HistoryFileStore& store)
{
    return Read(store.FilePath(), &store);
}

HeldHistory HeldHistory::Read(const std::string& historyPath, HistoryFileStore* store)
{
    const std::string path = ShownName(historyPath);
    const FileReading file = TextFile::Read(historyPath, HistoryFile::kMaxFileBytes);
    // A link whose target is gone also reads as missing. It must be caught before the next test,
    // or the built-in history would quietly stand in for the user's own.
    if (const std::string target = file.outcome == FileOutcome::Missing ? LinkTarget(historyPath) : std::string();
        !target.empty())
        return {std::nullopt, "the history file " + path + " is a link to " + ShownName(target)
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
    // Must precede the return, which moves the draws away.
    if (store != nullptr)
        store->Remember(file.text, reading.draws);
    return {DrawHistory::FromArchive(std::move(reading.draws)), {}};
}
