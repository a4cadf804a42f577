/*
 * Keeps the full archive and a table of its newest draws in step. FromArchive fills the table from
 * the archive; StoreDraw then corrects a draw in both, or appends one and copies the table afresh.
 * Preconditions are only asserted, so callers must meet them in builds without asserts too.
 */
#include "history/DrawHistory.h"

#include "history/BuiltInDraws.h"

#include <algorithm>
#include <cassert>
#include <utility>

DrawHistory DrawHistory::BuiltIn()
{
    DrawHistory history = FromArchive({kBuiltInDraws.begin(), kBuiltInDraws.end()});
    return history;
}

DrawHistory DrawHistory::FromArchive(std::vector<DrawNumbers> draws)
{
    assert(draws.size() >= static_cast<std::size_t>(kMinTotalDraws)
           && draws.size() <= static_cast<std::size_t>(kMaxTotalDraws) && "a history of 208..9359 draws");
    assert(std::all_of(draws.begin(), draws.end(), IsValidDraw) && "a history of valid draws only");
    DrawHistory history;
    history.m_archive = std::move(draws);
    history.CopyNewestDraws();
    return history;
}

void DrawHistory::CopyNewestDraws()
{
    // Needs at least kRecentRows draws, or the range would start before the archive.
    std::copy(m_archive.end() - kRecentRows, m_archive.end(), m_recent.begin() + 1);
    m_recent[kNextDrawRow] = DrawNumbers{};
}

StoreOutcome DrawHistory::StoreDraw(int row, const DrawNumbers& numbers)
{
    assert(row >= 1 && row <= kNextDrawRow && "a RecentDraws row 1..209");
    assert(IsValidDraw(numbers) && "only a valid draw is stored");
    if (row < kNextDrawRow) {
        // With 217 draws, row 1 is index 9 and row 208 is index 216.
        const int index = TotalDraws() - kNextDrawRow + row;
        m_archive[static_cast<std::size_t>(index)] = numbers;
        m_recent[static_cast<std::size_t>(row)] = numbers;
        return StoreOutcome::Stored;
    }
    if (!CanAppendDraw())
        return StoreOutcome::HistoryFull;
    m_archive.push_back(numbers);
    // Appending moves every recent draw up one row, and the oldest leaves the table.
    CopyNewestDraws();
    return StoreOutcome::Stored;
}
