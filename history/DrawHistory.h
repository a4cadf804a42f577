#pragma once

#include "history/DrawNumbers.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The record of all draws in its three forms, which always agree:
// the DrawArchive (every draw by DrawIndex), the RecentRing (the newest 208 draws
// in slots (d mod 208) + 1, with RingPosition at the newest and RingWraps the turns
// made) and RecentDraws, the ring unrolled chronologically: rows 1..208 oldest to
// newest, row 209 the next draw, still to be entered. Only StoreDraw changes it.
enum class StoreOutcome : std::uint8_t { Stored, HistoryFull };

class DrawHistory {
public:
    static constexpr int kRingSlots = 208;
    static constexpr int kNextDrawRow = 209;
    // The largest history every part of the program can show with a right date, the
    // next draw included: the day count of DrawDateOf((TotalDraws div 2) * 7 + 11 at
    // most) must fit 16 bits. Draw 9359, a Saturday, counts 32764 days; draw 9360
    // would count 32768. TotalDraws and RingWraps (at most 44 here) stay far inside
    // their widths.
    static constexpr int kMaxTotalDraws = 9359;
    // Fewer draws than the ring holds leave rows of RecentDraws without a draw.
    static constexpr int kMinTotalDraws = kRingSlots;

    using RecentTable = std::array<DrawNumbers, kNextDrawRow + 1>; // rows 1..209, row 0 unused

    // The history the program ships with: 217 draws, March 8, 1995 to April 2, 1997.
    static DrawHistory BuiltIn();

    // A history holding exactly these draws, oldest first. The caller guarantees
    // kRingSlots <= draws.size() <= kMaxTotalDraws and that every draw is valid.
    static DrawHistory FromArchive(std::vector<DrawNumbers> draws);

    const DrawNumbers& ArchiveDraw(int index) const { return m_archive[static_cast<std::size_t>(index)]; }
    std::span<const DrawNumbers> DrawArchive() const { return m_archive; }
    const RecentTable& RecentDraws() const { return m_recent; }
    // The newest `count` recorded draws (1..208), oldest first: RecentDraws rows
    // 209 - count..208, counted from 0.
    std::span<const DrawNumbers> NewestDraws(int count) const
    {
        return std::span<const DrawNumbers>(m_recent).subspan(static_cast<std::size_t>(kNextDrawRow - count),
                                                              static_cast<std::size_t>(count));
    }
    const DrawNumbers& RingSlot(int slot) const { return m_ring[static_cast<std::size_t>(slot)]; }
    std::uint8_t RingPosition() const { return m_ringPosition; }
    std::uint8_t RingWraps() const { return m_ringWraps; }
    std::int16_t TotalDraws() const { return m_totalDraws; }

    static constexpr int RingSlotOf(int index) { return index % kRingSlots + 1; }

    // Computes TotalDraws and unrolls the ring into RecentDraws; row 209 is cleared.
    void BuildRecentDraws();

    // Stores the numbers for RecentDraws row 1..209 in all three forms: rows 1..208
    // correct a recorded draw, row 209 appends the next draw. The caller passes a
    // valid draw. A new draw beyond kMaxTotalDraws is refused and changes nothing.
    StoreOutcome StoreDraw(int row, const DrawNumbers& numbers);

    bool CanAppendDraw() const { return m_totalDraws < kMaxTotalDraws; }

    bool operator==(const DrawHistory&) const = default;

private:
    DrawHistory() = default;

    std::vector<DrawNumbers> m_archive;
    std::array<DrawNumbers, kRingSlots + 1> m_ring{}; // slots 1..208, slot 0 unused
    std::uint8_t m_ringPosition = 0;
    std::uint8_t m_ringWraps = 0;
    std::int16_t m_totalDraws = 0;
    RecentTable m_recent{};
};
