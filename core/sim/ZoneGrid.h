#pragma once

#include "core/sim/RinkZones.h"

#include <array>
#include <cstdint>

// How the zones of the grid lie to one another: zone z stands in row
// (z - 1) / 3 and column (z - 1) % 3; two zones are as far apart as the
// larger of their row and column gaps. Worked out when the game is built, so
// that the step's looks are a single read, in line.
namespace ZoneGrid
{
constexpr int RowOf(int z)
{
    return (z - 1) / 3;
}

constexpr int ColumnOf(int z)
{
    return (z - 1) % 3;
}

constexpr int GridDistance(int a, int b)
{
    const int dr = RowOf(a) > RowOf(b) ? RowOf(a) - RowOf(b) : RowOf(b) - RowOf(a);
    const int dc = ColumnOf(a) > ColumnOf(b) ? ColumnOf(a) - ColumnOf(b) : ColumnOf(b) - ColumnOf(a);
    return dr > dc ? dr : dc;
}

constexpr int kZones = RinkZones::kLastZone;

// Bit j - 1 of entry z - 1 is set when zone j touches zone z.
constexpr std::array<uint32_t, kZones> BuildNeighbourMasks()
{
    std::array<uint32_t, kZones> masks = {};
    for (int z = RinkZones::kFirstZone; z <= RinkZones::kLastZone; ++z)
        for (int j = RinkZones::kFirstZone; j <= RinkZones::kLastZone; ++j)
            if (GridDistance(z, j) == 1)
                masks[z - 1] |= 1u << (j - 1);
    return masks;
}

constexpr std::array<std::array<int8_t, kZones>, kZones> BuildDistances()
{
    std::array<std::array<int8_t, kZones>, kZones> distances = {};
    for (int a = RinkZones::kFirstZone; a <= RinkZones::kLastZone; ++a)
        for (int b = RinkZones::kFirstZone; b <= RinkZones::kLastZone; ++b)
            distances[a - 1][b - 1] = static_cast<int8_t>(GridDistance(a, b));
    return distances;
}

inline constexpr std::array<uint32_t, kZones> kNeighbourMasks = BuildNeighbourMasks();
inline constexpr std::array<std::array<int8_t, kZones>, kZones> kDistances = BuildDistances();

// The zones next to the zone, a bit each; none for a zone off the grid.
constexpr uint32_t Neighbours(int zone)
{
    return RinkZones::IsZone(zone) ? kNeighbourMasks[zone - 1] : 0;
}

// How far apart two zones are: 0 for the same zone (on the grid or not), -1
// when one of them is off the grid.
constexpr int Distance(int a, int b)
{
    if (a == b)
        return 0;
    if (!RinkZones::IsZone(a) || !RinkZones::IsZone(b))
        return -1;
    return kDistances[a - 1][b - 1];
}

static_assert(Distance(1, 24) == 7 && Distance(1, 5) == 1 && Distance(3, 4) == 2 && Distance(0, 0) == 0 &&
              Distance(0, 5) == -1 && Neighbours(1) == ((1u << 1) | (1u << 3) | (1u << 4)));
} // namespace ZoneGrid
