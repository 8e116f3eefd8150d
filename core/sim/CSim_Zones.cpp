#include "core/database/CRandom.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/sim/ZoneGrid.h"
#include "core/text/LiveGameContext.h"

#include <array>
#include <cstdlib>

// The zone grid: 24 zones in eight rows of three, counted from the end of the
// side with the puck. Zone z stands in row (z - 1) / 3 and column (z - 1) % 3.

namespace CSimZonesLocal
{
constexpr bool IsZone(int z)
{
    return RinkZones::IsZone(z);
}

using ZoneGrid::ColumnOf;
} // namespace CSimZonesLocal

using namespace CSimZonesLocal;

uint32_t CSim::NeighbourMask(int zone)
{
    return ZoneGrid::Neighbours(zone);
}

int CSim::ZoneDistance(int a, int b)
{
    return ZoneGrid::Distance(a, b);
}

bool CSim::IsAdjacentZone(int a, int b)
{
    return IsZone(b) && (NeighbourMask(a) >> (b - 1) & 1u) != 0;
}

void CSim::MirrorZone()
{
    if (IsZone(m_Play.zone))
        m_Play.zone = RinkZones::Mirrored(m_Play.zone);
}

void CSim::MoveZoneForward()
{
    if (!RinkZones::FromRow(m_Play.zone, 8))
        m_Play.zone += 3;
}

void CSim::MoveZoneBack()
{
    if (!RinkZones::UpToRow(m_Play.zone, 1))
        m_Play.zone -= 3;
}

void CSim::MoveZoneForwardDiagonal()
{
    int& z = m_Play.zone;
    if (!RinkZones::InRows(z, 1, 7))
        return;
    const int column = ColumnOf(z);
    const int rowStart = z - column + 3; // first zone of the next row
    if (column == 1)
        z = g_Random.NextReal() <= 0.5 ? rowStart : rowStart + 2;
    else
        z = rowStart + 1;
}

void CSim::MoveZoneBackDiagonal()
{
    int& z = m_Play.zone;
    if (!IsZone(z))
        return;
    // The puck on its own end boards cannot go back: it goes straight up ice.
    if (RinkZones::UpToRow(z, 1))
    {
        z += 3;
        return;
    }
    const int column = ColumnOf(z);
    const int rowStart = z - column - 3; // first zone of the row behind
    if (column == 1)
        z = g_Random.NextReal() <= 0.5 ? rowStart : rowStart + 2;
    else
        z = rowStart + 1;
}

void CSim::MoveZoneSideways(uint8_t side)
{
    int& z = m_Play.zone;
    if (!IsZone(z))
        return;
    const int column = ColumnOf(z);
    if (side == 0)
        z += column == 0 ? 1 : -1;
    else
        z += column == 2 ? -1 : 1;
}

int CSim::GetZoneColumn(int zone)
{
    return ZoneLane(zone);
}

bool CSim::PuckMovedToThirdColumn() const
{
    return EnteredLane(m_Play.zone, m_Play.zoneBeforeStep, 2);
}

bool CSim::PuckMovedToFirstColumn() const
{
    return EnteredLane(m_Play.zone, m_Play.zoneBeforeStep, 0);
}

bool CSim::PuckMovedToMiddleColumn() const
{
    return EnteredLane(m_Play.zone, m_Play.zoneBeforeStep, 1);
}
