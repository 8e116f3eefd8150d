/*
 * Maps the page's flat setting indexes onto the separate arrays the running game keeps for each
 * side. Reads and writes go straight to the live state through the m_Game reference, with Value as
 * the shared lookup.
 */
#include "ui/game/GameTacticsTarget.h"

#include "core/sim/CGameInPlay.h"

// The ranges are tested in ascending order and each is rebased to 0, so index kZoneEntry + 2 gives
// unitSettings[side][2]. An index outside them gives null, which Setting reads as 0 and SetSetting
// ignores.
uint16_t* GameTacticsTarget::Value(int index) const
{
    CGameInPlay& g = m_Game;
    if (index == kPullGoalie || index == kPullGoalieTwo)
        return &g.pullTimes[m_iSide][index - kPullGoalie];
    if (index >= kFirstIcetime && index < kZoneEntry)
        return &g.icetimeTargets[m_iSide][index - kFirstIcetime];
    if (index >= kZoneEntry && index < TacticBlock::kSettings)
        return &g.unitSettings[m_iSide][index - kZoneEntry];
    return nullptr;
}

uint16_t GameTacticsTarget::Setting(int index) const
{
    // Shot targeting is stored signed, so it bypasses Value; a stored -1 is read as 65535 and
    // turns back into -1 when written.
    if (index == kShotTargeting)
        return static_cast<uint16_t>(m_Game.shotTargeting[m_iSide]);
    const uint16_t* value = Value(index);
    return value ? *value : 0;
}

void GameTacticsTarget::SetSetting(int index, uint16_t value)
{
    if (index == kShotTargeting)
        m_Game.shotTargeting[m_iSide] = static_cast<int16_t>(value);
    else if (uint16_t* stored = Value(index))
        *stored = value;
}

TacticBlock::ZoneTable& GameTacticsTarget::ZoneTable(int table)
{
    // The table may be written through the reference: the side's men take
    // their places anew at the game's next placement.
    m_Game.ZoneTablesChanged(m_iSide);
    // The index is clamped, so a table number out of range yields the first or last table.
    return m_Game.zoneTables[m_iSide][static_cast<size_t>(qBound(0, table, TacticBlock::kZoneTables - 1))];
}

CPlayer* GameTacticsTarget::LinePlayer(CTeam::LineUnit unit, int slot) const
{
    if (unit < 0 || static_cast<int>(unit) >= CGameInPlay::GameLineCount)
        return nullptr;
    return m_Game.lines[m_iSide][unit].value(slot, nullptr);
}
