// Any bytes either read into a valid history or are rejected with a reason.

#include "history/DrawHistory.h"
#include "history/HistoryFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HistoryFileReading reading = HistoryFile::Read(text);
    if (reading.outcome == ReadOutcome::Damaged) {
        if (reading.problem.empty())
            std::abort(); // rejected without telling the user why
        return 0;
    }
    if (reading.draws.size() < DrawHistory::kRecentRows || reading.draws.size() > DrawHistory::kMaxTotalDraws)
        std::abort();
    for (const DrawNumbers& draw : reading.draws)
        if (!IsValidDraw(draw))
            std::abort();
    // What was read writes back to the same draws.
    const DrawHistory history = DrawHistory::FromArchive(reading.draws);
    const HistoryFileReading again = HistoryFile::Read(HistoryFile::Text(history));
    if (again.outcome != ReadOutcome::Read || again.draws != reading.draws)
        std::abort();
    return 0;
}
