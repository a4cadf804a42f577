/*
 * Tallies the archive from draw 0 through lastDraw inclusive, one draw at a time.
 */
#include "analysis/CountsToDate.h"

DrawCountTable CountsToDate(const DrawHistory& history, int lastDraw)
{
    DrawCountTable counts{};
    for (int draw = 0; draw <= lastDraw; ++draw)
        CountDraw(counts, history.ArchiveDraw(draw));
    return counts;
}
