#pragma once

#include "history/DrawNumbers.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

// The record of all draws: the DrawArchive (every draw by DrawIndex, oldest first)
// and RecentDraws, its newest 208 draws by row: rows 1..208 oldest to newest, row 209
// the next draw, still to be entered. Only StoreDraw changes it, in both forms.
enum class StoreOutcome : std::uint8_t { Stored, HistoryFull };

class DrawHistory {
public:
    static constexpr int kRecentRows = 208;
    static constexpr int kNextDrawRow = 209;
    // The largest history every part of the program can show with a right date, the
    // next draw included: the day count of DrawDateOf((TotalDraws div 2) * 7 + 11 at
    // most) must fit 16 bits. Draw 9359, a Saturday, counts 32764 days; draw 9360
    // would count 32768.
    static constexpr int kMaxTotalDraws = 9359;
    // Fewer draws than the rows of RecentDraws would leave rows without a draw.
    static constexpr int kMinTotalDraws = kRecentRows;

    using RecentTable = std::array<DrawNumbers, kNextDrawRow + 1>; // rows 1..209, row 0 unused

    // The history the program ships with: 217 draws, March 8, 1995 to April 2, 1997.
    static DrawHistory BuiltIn();

    // A history holding exactly these draws, oldest first. The caller guarantees
    // kRecentRows <= draws.size() <= kMaxTotalDraws and that every draw is valid.
    static DrawHistory FromArchive(std::vector<DrawNumbers> draws);

    const DrawNumbers& ArchiveDraw(int index) const
    {
        assert(index >= 0 && index < TotalDraws() && "the DrawIndex of a recorded draw");
        return m_archive[static_cast<std::size_t>(index)];
    }
    std::span<const DrawNumbers> DrawArchive() const { return m_archive; }
    const RecentTable& RecentDraws() const { return m_recent; }
    // The newest `count` recorded draws (1..208), oldest first: RecentDraws rows
    // 209 - count..208, counted from 0.
    std::span<const DrawNumbers> NewestDraws(int count) const
    {
        assert(count >= 1 && count <= kRecentRows && "the newest 1..208 draws");
        return std::span<const DrawNumbers>(m_recent).subspan(static_cast<std::size_t>(kNextDrawRow - count),
                                                              static_cast<std::size_t>(count));
    }
    int TotalDraws() const { return static_cast<int>(m_archive.size()); }

    // Stores the numbers for RecentDraws row 1..209 in both forms: rows 1..208
    // correct a recorded draw, row 209 appends the next draw. The caller passes a
    // valid draw. A new draw beyond kMaxTotalDraws is refused and changes nothing.
    StoreOutcome StoreDraw(int row, const DrawNumbers& numbers);

    bool CanAppendDraw() const { return TotalDraws() < kMaxTotalDraws; }

    bool operator==(const DrawHistory&) const = default;

private:
    DrawHistory() = default;

    // Fills RecentDraws from the newest draws of the archive; row 209 is cleared.
    void CopyNewestDraws();

    std::vector<DrawNumbers> m_archive;
    RecentTable m_recent{};
};
