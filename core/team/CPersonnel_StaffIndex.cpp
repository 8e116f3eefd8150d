// The clubs' staff index: every club keeps the ids of its staff in order, and
// a staff member joining or leaving a club updates both clubs' lists.

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"

#include <algorithm>

void CPersonnel::SetTeamId(int team)
{
    if (team == m_iTeamId)
        return;
    if (CTeam* old = DATABASE::GetTeam(m_iTeamId))
        old->m_vStaffIds.removeOne(m_iId);
    m_iTeamId = team;
    if (CTeam* now = DATABASE::GetTeam(team))
    {
        auto at = std::lower_bound(now->m_vStaffIds.begin(), now->m_vStaffIds.end(), m_iId);
        if (at == now->m_vStaffIds.end() || *at != m_iId)
            now->m_vStaffIds.insert(at, m_iId);
    }
}

const QVector<int>& CPersonnel::StaffOfTeam(int team)
{
    static const QVector<int> none;
    const CTeam* club = DATABASE::GetTeam(team);
    return club ? club->m_vStaffIds : none;
}

void CPersonnel::RebuildStaffIndex()
{
    for (CTeam* team : g_Teams)
        team->m_vStaffIds.clear();
    for (CPersonnel* staff : g_Personnel)
        if (CTeam* team = DATABASE::GetTeam(staff->m_iTeamId))
            team->m_vStaffIds.append(staff->m_iId);
}

QVector<int> CPersonnel::CollectStaffOfTeam(int team)
{
    QVector<int> ids;
    for (const CPersonnel* staff : g_Personnel)
        if (staff->m_iTeamId == team)
            ids.append(staff->m_iId);
    return ids;
}
