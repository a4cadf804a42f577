/*
 * Writes a header line, then one line per draw in archive order; a draw's place in the archive is
 * the index from which its date is worked out.
 */
#include "history/ResultsExport.h"

#include "history/DrawHistory.h"
#include "history/HistoryFile.h"

std::string ResultsExport::Text(const DrawHistory& history)
{
    std::string text = "date,n1,n2,n3,n4,n5,n6\n";
    const auto archive = history.DrawArchive();
    text.reserve(text.size() + archive.size() * 28);
    for (std::size_t index = 0; index < archive.size(); ++index) {
        text += HistoryFile::DateField(static_cast<int>(index));
        for (auto number : archive[index]) {
            text += ',';
            text += std::to_string(number);
        }
        text += '\n';
    }
    return text;
}
