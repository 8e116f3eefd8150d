// The club's ten line units: what the lineup screen's drops do to them, and
// which players a club can put into them.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <initializer_list>

namespace CTeamLinesFileLocal
{
// Puts the player into slot i of the unit (the old occupant takes his former
// places in the unit) and takes him out of the other units named.
void PutIntoSlot(CTeam& team, CTeam::LineUnit unit, int player, uint16_t i,
                 std::initializer_list<CTeam::LineUnit> excluding)
{
    QVector<int32_t>& unitSlots = team.m_aLines[unit];
    if (player < 0 || i >= unitSlots.size())
        return;
    const int32_t oldOccupant = unitSlots[i];
    for (int32_t& slot : unitSlots)
        if (slot == player)
            slot = oldOccupant;
    unitSlots[i] = player;
    for (CTeam::LineUnit other : excluding)
        for (int32_t& slot : team.m_aLines[other])
            if (slot == player)
                slot = -1;
}
} // namespace CTeamLinesFileLocal

using CTeamLinesFileLocal::PutIntoSlot;

void CTeam::SetOffenceLineSlot(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesForwards, player, i, {LinesDefence, LinesGoalies});
}

void CTeam::SetDefenceLineSlot(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesDefence, player, i, {LinesForwards, LinesGoalies});
}

void CTeam::SetPowerPlayOnePlayer(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesPowerPlay54, player, i, {LinesGoalies});
}

void CTeam::SetPowerPlayTwoPlayer(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesPowerPlay53, player, i, {LinesGoalies});
}

void CTeam::SetPenaltyKillOnePlayer(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesPenaltyKill45, player, i, {LinesGoalies});
}

void CTeam::SetPenaltyKillTwoPlayer(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesPenaltyKill35, player, i, {LinesGoalies});
}

void CTeam::SetFourOnFourPlayer(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesFourOnFour, player, i, {LinesGoalies});
}

void CTeam::SetExtraAttackerPlayer(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesExtraAttackers, player, i, {LinesGoalies});
}

void CTeam::SetShootoutPlayer(int player, uint16_t i)
{
    PutIntoSlot(*this, LinesShootout, player, i, {LinesGoalies});
}

void CTeam::SetGoaliePlayer(int player, uint16_t i)
{
    // A goalie may still take his turn in the shootout.
    PutIntoSlot(*this, LinesGoalies, player, i,
                {LinesForwards, LinesDefence, LinesPowerPlay54, LinesPowerPlay53, LinesPenaltyKill45,
                 LinesPenaltyKill35, LinesFourOnFour, LinesExtraAttackers});
}

void CTeam::ClearLineSlot(LineUnit unit, int i)
{
    if (unit >= 0 && unit < LineUnitCount && i >= 0 && i < m_aLines[unit].size())
        m_aLines[unit][i] = -1;
}

bool CTeam::IsInLineUnit(LineUnit unit, int player, int from, int to) const
{
    const QVector<int32_t>& unitSlots = m_aLines[unit];
    const int last = to < 0 ? unitSlots.size() - 1 : std::min<int>(to, unitSlots.size() - 1);
    for (int k = std::max(0, from); k <= last; ++k)
        if (unitSlots[k] == player)
            return true;
    return false;
}

void CTeam::CollectPlayingPlayers(QList<CPlayer*>& out) const
{
    out.clear();
    out.reserve(m_lPlayers.size() + m_vPlayingIds.size());
    const auto take = [&](const QList<CPlayer*>& organisation)
    {
        for (CPlayer* p : organisation)
            if (p && p->GetTeamId() == m_iId)
                out.append(p);
    };
    take(m_lPlayers);
    QList<CTeam*> affiliates;
    GetAffiliateList(affiliates);
    for (const CTeam* affiliate : affiliates)
        if (affiliate != this)
            take(affiliate->m_lPlayers);
    // A player who plays here for an organisation that is not one of the
    // club's affiliates (a parent's deal moved his contract elsewhere and left
    // him on the farm) still plays here: the club dresses and lines him up.
    for (int id : m_vPlayingIds)
        if (CPlayer* p = DATABASE::GetPlayer(id); p && p->GetTeamId() == m_iId && !out.contains(p))
            out.append(p);
}

void CTeam::RemoveFromLines(int player)
{
    for (int unit = 0; unit < LineUnitCount; ++unit)
    {
        if (unit == LinesShootout)
            continue;
        for (int32_t& slot : m_aLines[unit])
            if (slot == player)
                slot = -1;
    }
}

void CTeam::ClearLines()
{
    for (QVector<int32_t>& unit : m_aLines)
        unit.fill(-1);
}

bool CTeam::HasIncompleteLines(bool fitnessCheck) const
{
    auto fails = [fitnessCheck](int id)
    {
        if (!fitnessCheck)
            return id < 0 || id >= g_Players.size();
        if (id < 0)
            return false;
        const CPlayer* player = DATABASE::GetPlayer(id);
        return !player || !player->IsFitToPlay();
    };
    auto unitFails = [&](LineUnit unit, int slotCount)
    {
        for (int i = 0; i < slotCount; ++i)
            if (fails(GetLineSlot(unit, i)))
                return true;
        return false;
    };
    const auto playing = [](const auto& shares) {
        return static_cast<int>(
            std::count_if(shares.begin(), shares.end(), [](uint16_t s) { return s != 0; }));
    };
    if (unitFails(LinesForwards, 3 * playing(m_Tactics.IcetimeForwards)) ||
        unitFails(LinesDefence, 2 * playing(m_Tactics.IcetimeDefender)))
        return true;
    for (LineUnit unit : {LinesPowerPlay54, LinesPowerPlay53, LinesPenaltyKill45, LinesPenaltyKill35,
                          LinesFourOnFour, LinesGoalies})
        if (unitFails(unit, GetLineSlotCount(unit)))
            return true;
    return false;
}
