/*
 * Reads and writes tactics and lines straight through the held CTeam reference, so a change is in
 * the club at once and the club must outlive this object.
 */
#include "ui/game/ClubTacticsTarget.h"

#include "core/database/DATABASE.h"

uint16_t ClubTacticsTarget::Setting(int index) const
{
    if (index < 0 || index >= TacticBlock::kSettings)
        return 0;
    return m_Team.m_Tactics.GetSettings()[static_cast<size_t>(index)];
}

void ClubTacticsTarget::SetSetting(int index, uint16_t value)
{
    if (index < 0 || index >= TacticBlock::kSettings)
        return;
    auto settings = m_Team.m_Tactics.GetSettings();
    settings[static_cast<size_t>(index)] = value;
    m_Team.m_Tactics.SetSettings(settings);
}

// A table number out of range is clamped to the nearest valid one, since a reference must be
// returned: -1 gives table 0.
TacticBlock::ZoneTable& ClubTacticsTarget::ZoneTable(int table)
{
    return m_Team.m_Tactics.ZoneAssignment[static_cast<size_t>(qBound(0, table, TacticBlock::kZoneTables - 1))];
}

CPlayer* ClubTacticsTarget::LinePlayer(CTeam::LineUnit unit, int slot) const
{
    return DATABASE::GetPlayer(m_Team.GetLineSlot(unit, slot));
}
