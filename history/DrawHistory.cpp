#include "history/DrawHistory.h"

#include "history/BuiltInDraws.h"

#include <utility>

DrawHistory DrawHistory::BuiltIn()
{
    DrawHistory history = FromArchive({kBuiltInDraws.begin(), kBuiltInDraws.end()});
    return history;
}

DrawHistory DrawHistory::FromArchive(std::vector<DrawNumbers> draws)
{
    DrawHistory history;
    history.m_archive = std::move(draws);
    const int total = static_cast<int>(history.m_archive.size());
    for (int index = total - kRingSlots; index < total; ++index)
        history.m_ring[static_cast<std::size_t>(RingSlotOf(index))] = history.m_archive[static_cast<std::size_t>(index)];
    history.m_ringPosition = static_cast<std::uint8_t>(RingSlotOf(total - 1));
    history.m_ringWraps = static_cast<std::uint8_t>((total - 1) / kRingSlots);
    history.BuildRecentDraws();
    return history;
}

void DrawHistory::BuildRecentDraws()
{
    m_totalDraws = static_cast<std::int16_t>(m_ringWraps * kRingSlots + m_ringPosition);
    int slot = m_ringPosition;
    for (int row = 1; row <= kRingSlots; ++row) {
        slot = slot + 1;
        if (slot > kRingSlots)
            slot = 1;
        m_recent[static_cast<std::size_t>(row)] = m_ring[static_cast<std::size_t>(slot)];
    }
    m_recent[kNextDrawRow] = DrawNumbers{};
}

StoreOutcome DrawHistory::StoreDraw(int row, const DrawNumbers& numbers)
{
    if (row < kNextDrawRow) {
        const int index = m_totalDraws - kNextDrawRow + row;
        m_archive[static_cast<std::size_t>(index)] = numbers;
        m_ring[static_cast<std::size_t>(RingSlotOf(index))] = numbers;
        m_recent[static_cast<std::size_t>(row)] = numbers;
        return StoreOutcome::Stored;
    }
    if (!CanAppendDraw())
        return StoreOutcome::HistoryFull;
    m_archive.push_back(numbers);
    m_ringPosition = static_cast<std::uint8_t>(m_ringPosition + 1);
    if (m_ringPosition > kRingSlots) {
        m_ringPosition = 1;
        m_ringWraps = static_cast<std::uint8_t>(m_ringWraps + 1);
    }
    m_ring[m_ringPosition] = numbers;
    BuildRecentDraws();
    return StoreOutcome::Stored;
}
