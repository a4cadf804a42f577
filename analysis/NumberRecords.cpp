/*
 * Builds the records in three passes: forward over the stretch for counts and gaps, backward over
 * older draws for numbers the stretch lacks, then over the numbers for the derived figures. The
 * last pass needs lastDrawn settled by the other two.
 */
#include "analysis/NumberRecords.h"

#include <algorithm>
#include <cassert>

NumberRecords NumberRecordsOf(const DrawHistory& history, int firstDraw, int lastDraw)
{
    assert(firstDraw >= 0 && firstDraw <= lastDraw && lastDraw < history.TotalDraws() && "a stretch of recorded draws");
    NumberRecords records{};
    std::array<std::optional<int>, kHighestNumber + 1> firstDrawn{};
    for (int draw = firstDraw; draw <= lastDraw; ++draw) {
        for (const int number : history.ArchiveDraw(draw)) {
            NumberRecord& record = records[static_cast<std::size_t>(number)];
            if (record.lastDrawn) {
                // Drawings at 10 and 14 leave a gap of 3; consecutive drawings leave 0.
                const int gap = draw - *record.lastDrawn - 1;
                record.longestGap = std::max(record.longestGap.value_or(0), gap);
            } else {
                firstDrawn[static_cast<std::size_t>(number)] = draw;
            }
            ++record.drawn;
            record.lastDrawn = draw;
        }
    }
    // A number the stretch never held was last drawn before it, if ever.
    for (int draw = firstDraw - 1; draw >= 0; --draw) {
        for (const int number : history.ArchiveDraw(draw)) {
            NumberRecord& record = records[static_cast<std::size_t>(number)];
            // Going backward, the first hit is the most recent one, so older hits must not replace
            // it.
            if (record.drawn == 0 && !record.lastDrawn)
                record.lastDrawn = draw;
        }
    }
    for (int number = kLowestNumber; number <= kHighestNumber; ++number) {
        NumberRecord& record = records[static_cast<std::size_t>(number)];
        // No draw up to lastDraw held the number, so its optional fields stay empty.
        if (!record.lastDrawn)
            continue;
        record.drawsSince = lastDraw - *record.lastDrawn;
        if (record.drawn >= 2) {
            // Between the first and the last drawing lie drawn - 1 gaps and every draw
            // that did not hold the number.
            const int span = *record.lastDrawn - *firstDrawn[static_cast<std::size_t>(number)] + 1;
            // Drawings at 10, 14 and 15 span 6 draws, 3 of them without the number, over 2 gaps: a
            // mean of 1.5.
            record.meanGap = static_cast<double>(span - record.drawn) / (record.drawn - 1);
        }
    }
    return records;
}
