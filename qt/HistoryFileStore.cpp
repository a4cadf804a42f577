#include "qt/HistoryFileStore.h"

#include "history/HistoryFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

std::string Text(const QString& text)
{
    return text.toStdString();
}

} // namespace

QString HistoryFileStore::UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

HistoryFileStore::HistoryFileStore(QString folder)
    : m_folder(std::move(folder))
{
}

QString HistoryFileStore::FilePath() const
{
    return QDir(m_folder).filePath(QString::fromLatin1(kFileName));
}

HistoryLoading HistoryFileStore::Load()
{
    RemoveUnfinishedSaves();
    QFile file(FilePath());
    if (!file.exists())
        return {LoadOutcome::Missing, DrawHistory::BuiltIn(), {}};
    if (file.size() > HistoryFile::kMaxFileBytes)
        return RejectFile(QStringLiteral("the file is %1 bytes long, larger than any history can be").arg(file.size()));
    if (!file.open(QIODevice::ReadOnly))
        return RejectFile(QStringLiteral("it cannot be read (%1)").arg(file.errorString()));
    const QByteArray bytes = file.read(HistoryFile::kMaxFileBytes + 1);
    file.close();
    HistoryFileReading reading = HistoryFile::Read(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (reading.outcome == ReadOutcome::Damaged) {
        QString where = reading.line > 0 ? QStringLiteral("line %1: ").arg(reading.line) : QString();
        return RejectFile(where + QString::fromStdString(reading.problem));
    }
    return {LoadOutcome::Loaded, DrawHistory::FromArchive(std::move(reading.draws)), {}};
}

void HistoryFileStore::RemoveUnfinishedSaves() const
{
    // A save that was cut off (the program killed, the machine down) leaves its
    // temporary file beside the history, which it never replaced. Only one copy of
    // the program runs, so no save is under way while it starts.
    QDir folder(m_folder);
    const QString pattern = QString::fromLatin1(kFileName) + QStringLiteral(".??????");
    for (const QString& name : folder.entryList({pattern}, QDir::Files | QDir::Hidden))
        folder.remove(name);
}

HistoryLoading HistoryFileStore::RejectFile(const QString& problem)
{
    const QString path = QDir::toNativeSeparators(FilePath());
    const QString kept = KeptName();
    QString what = QStringLiteral("The history file\n%1\ncannot be used: %2.\n\n").arg(path, problem);
    if (QFile::rename(FilePath(), kept)) {
        what += QStringLiteral("It has been kept, unchanged, as\n%1\n").arg(QDir::toNativeSeparators(kept));
    } else {
        what += QStringLiteral("It could not be renamed, so it stays where it is and the analyzer will not "
                               "save over it.\n");
        m_saveBlocked = Text(QStringLiteral("The history file %1 was not used when the analyzer started (%2) and "
                                            "could not be moved away, so the analyzer does not write over it. "
                                            "Move or mend that file, then start the analyzer again.")
                                 .arg(path, problem));
    }
    what += QStringLiteral("\nThe analyzer starts with its built-in history (217 draws, to Wednesday April 2, 1997).");
    return {LoadOutcome::Damaged, DrawHistory::BuiltIn(), Text(what)};
}

QString HistoryFileStore::KeptName() const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir folder(m_folder);
    QString name = folder.filePath(QStringLiteral("draws.damaged-%1.txt").arg(stamp));
    for (int extra = 2; QFileInfo::exists(name); ++extra)
        name = folder.filePath(QStringLiteral("draws.damaged-%1-%2.txt").arg(stamp).arg(extra));
    return name;
}

HistorySaving HistoryFileStore::Save(const DrawHistory& history)
{
    if (!m_saveBlocked.empty())
        return {SaveOutcome::Failed, m_saveBlocked};
    const QString path = QDir::toNativeSeparators(FilePath());
    if (!QDir().mkpath(m_folder))
        return {SaveOutcome::Failed,
                Text(QStringLiteral("The folder %1 cannot be created.").arg(QDir::toNativeSeparators(m_folder)))};
    QSaveFile file(FilePath());
    // Unbuffered, so a short write (a disk that fills up) shows in the count that
    // write returns: a buffered flush can lose it and commit a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {SaveOutcome::Failed,
                Text(QStringLiteral("The history file %1 cannot be written: %2.").arg(path, file.errorString()))};
    const std::string text = HistoryFile::Text(history);
    const qint64 length = static_cast<qint64>(text.size());
    if (file.write(text.data(), length) != length) {
        const QString why = file.errorString();
        file.cancelWriting();
        return {SaveOutcome::Failed, Text(QStringLiteral("The history file %1 cannot be written: %2.").arg(path, why))};
    }
    if (!file.commit())
        return {SaveOutcome::Failed,
                Text(QStringLiteral("The history file %1 cannot be written: %2.").arg(path, file.errorString()))};
    return {SaveOutcome::Saved, {}};
}
