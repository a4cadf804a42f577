#pragma once

#include "windowing/Canvas.h"

#include <QRect>

#include <array>
#include <cstdint>
#include <vector>

// What a paint has drawn on the canvas since its erase, kept in tiles of 4 x 4 logical
// pixels: a tile is marked once any draw may have reached into it. An area whose tiles
// are all clear still holds the erase's light grey. The canvas marks every draw and asks
// about a few, so a mark is only noted; the tiles take in the marks noted since the last
// question when the next one comes, at a word operation per row of tiles.
class DrawnTiles {
public:
    static constexpr int kTile = 4;

    DrawnTiles() { m_noted.reserve(1024); }

    // Nothing drawn.
    void Clear()
    {
        m_rows = {};
        m_noted.clear();
    }
    // Something may have been drawn in the area; a part off the canvas marks its edge.
    void Mark(const QRect& area) { m_noted.push_back(area); }
    // Whether a tile of the area is marked.
    bool AnyMarked(const QRect& area)
    {
        TakeInNoted();
        return AnyTileMarked(area);
    }
    // The marks noted so far join the tiles.
    void TakeInNoted();
    // What the marks noted since the tiles last took them in cover.
    QRect NotedArea() const;
    // Whether a tile of the area is marked, leaving out the marks noted since.
    bool AnyTileMarked(const QRect& area) const;
    // The area holds light grey again: the tiles wholly inside it are clear.
    void Unmark(const QRect& area);

private:
    static constexpr int kColumns = (kCanvasWidth + kTile - 1) / kTile;
    static constexpr int kRows = (kCanvasHeight + kTile - 1) / kTile;
    static constexpr int kWords = (kColumns + 63) / 64;

    std::array<std::array<std::uint64_t, kWords>, kRows> m_rows{};
    std::vector<QRect> m_noted;
};
