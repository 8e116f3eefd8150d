/*
 * Supplies a new club's empty line units and destination tables, and guards writes and lookups by
 * index, so a position outside a list changes nothing or yields an empty string.
 */
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"

QVector<int32_t> CTeam::DestinationTable::DefaultPairs()
{
    QVector<int32_t> pairs;
    for (int k = 0; k < kDestinationPairs; ++k)
        pairs << -1 << 0;
    return pairs;
}

std::array<QVector<int32_t>, CTeam::LineUnitCount> CTeam::DefaultLines()
{
    std::array<QVector<int32_t>, LineUnitCount> lines;
    for (int unit = 0; unit < LineUnitCount; ++unit)
        lines[unit] = QVector<int32_t>(kLineSlots[unit], -1);
    return lines;
}

CTeam::CTeam() = default;

void CTeam::SetDestinationEntry(Destination table, int row, int i, int value)
{
    QVector<int32_t>& pairs = m_aDestinations[table].pairs;
    // Pairs lie flat: row 3, i 1 is element 7. Widening before multiplying keeps a huge row from
    // overflowing int.
    const qsizetype at = static_cast<qsizetype>(row) * 2 + i;
    // Without its own test, i = 2 would overwrite the next row's league.
    if (row >= 0 && (i == 0 || i == 1) && at < pairs.size())
        pairs[at] = value;
}

void CTeam::SetListEntry(int i, int value)
{
    if (i >= 0 && i < m_viCompensation.size())
        m_viCompensation[i] = value;
}

QString CTeam::GetFormerNamePart(int i, int part) const
{
    if (i < 0 || (part != 0 && part != 1))
        return QString();
    return m_lFormerNames.value(static_cast<qsizetype>(i) * 2 + part);
}

int CTeam::GetDraftListPosition(int playerId) const
{
    // Null entries are skipped but still take up a place.
    for (int i = 0; i < m_lDraftList.size(); ++i)
        if (m_lDraftList.at(i) && m_lDraftList.at(i)->GetId() == playerId)
            return i + 1;
    return 0;
}
