// The club's staff lookups (served from its staff index), home area and scout
// reports.
#include "core/team/CTeam.h"

#include "core/database/CCity.h"
#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/development/CScoutReport.h"
#include "core/league/CLeague.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"

#include <algorithm>

namespace CTeamStaffFileLocal
{
// The first of the club's staff (in staff-list order) who has the role; -1 none.
int FirstOfRole(const QVector<int>& staffIds, int role)
{
    for (int id : staffIds)
    {
        const CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (staff && staff->GetRole() == role)
            return id;
    }
    return -1;
}
} // namespace CTeamStaffFileLocal

int CTeam::GetManagerIndex() const
{
    if (m_iGeneralManagerId >= 0)
        return m_iGeneralManagerId;
    if (m_iHeadCoachId >= 0)
        return m_iHeadCoachId;
    int scout = -1;
    for (int id : m_vStaffIds)
    {
        const CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (!staff || staff->m_bStaffRetired || staff->m_bInactive)
            continue;
        const int role = staff->GetRole();
        if (!m_bPendingManager &&
            (role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleGeneralManager ||
             role == CPersonnel::RoleCommissioner))
            return id;
        if (m_bPendingManager && role == CPersonnel::RoleAssistantCoach)
            return id;
        if (role == CPersonnel::RoleScout)
            scout = id;
    }
    return scout;
}

int CTeam::GetAssistantCoachIndex() const
{
    return CTeamStaffFileLocal::FirstOfRole(m_vStaffIds, CPersonnel::RoleAssistantCoach);
}

int CTeam::GetOwnerIndex() const
{
    return CTeamStaffFileLocal::FirstOfRole(m_vStaffIds, CPersonnel::RoleOwner);
}

CLeague* CTeam::GetLeague() const
{
    return DATABASE::GetLeague(m_iLeagueId);
}

bool CTeam::IsInHomeArea(const CRegion* region, const CLeague* league, const CTeam* team) const
{
    const CRegion* ownRegion = DATABASE::FindRegionById(m_iRegionId);
    const bool hasNation = m_iNationRef != 9999;
    if (region)
    {
        if (region->GetName() == QStringLiteral("Rest of World"))
            return false;
        if (hasNation && region->ContainsNationIndex(m_iNationRef))
            return true;
        return ownRegion && region->Overlaps(ownRegion);
    }
    if (league)
    {
        if (hasNation)
            return league->GetNationId() == m_iNationRef;
        return ownRegion && ownRegion->ContainsNationIndex(league->GetNationId());
    }
    if (team)
    {
        const CCity* city = DATABASE::GetCity(team->m_iCityId);
        if (!city)
            return false;
        if (hasNation)
            return city->GetNationId() == m_iNationRef;
        return ownRegion && ownRegion->ContainsCity(city);
    }
    return false;
}

CScoutReport* CTeam::GetScoutReport(const CPlayer* player) const
{
    return player ? player->FindScoutReport(m_iId) : nullptr;
}

bool CTeam::HasScoutedPlayer(const CPlayer* player) const
{
    if (!player)
        return false;
    for (const CScoutReport* report : player->m_lScoutReports)
        if (report->m_iTeamId == m_iId && report->m_bComplete)
            return true;
    return false;
}

void CTeam::RemoveScoutReports()
{
    for (CPlayer* player : g_Players)
    {
        for (int i = player->m_lScoutReports.size() - 1; i >= 0; --i)
            if (player->m_lScoutReports.at(i)->m_iTeamId == m_iId)
                delete player->m_lScoutReports.takeAt(i);
    }
}

void CTeam::FireManager()
{
    CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
    if (!manager)
        return;
    if (m_bHumanManaged)
        PostHumanManagerFiredNews(this, manager);
    else
        PostStaffFiredNews(this, manager, true);
    // Leaving the job clears the club's staff slots and lets the computer
    // refill them.
    manager->LeaveTeam();
}

int CTeam::GetPlayoffGap() const
{
    return PersonnelHooks().playoffGap(this);
}

int CTeam::GetCoachIndex() const
{
    int coach = -1;
    int assistant = -1;
    int scout = -1;
    for (int id : m_vStaffIds)
    {
        const CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (!staff)
            continue;
        const int role = staff->GetRole();
        if (role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleHeadCoach)
            coach = id;
        else if (role == CPersonnel::RoleAssistantCoach)
            assistant = id;
        else if (role == CPersonnel::RoleScout)
            scout = id;
    }
    if (coach < 0 && assistant < 0 && scout < 0)
        coach = GetManagerIndex();
    if (coach < 0)
        coach = GetBestScoutIndex(true);
    if (coach >= 0)
        return coach;
    return assistant >= 0 ? assistant : scout;
}

int CTeam::GetBestScoutIndex(bool byAbility) const
{
    int best = -1;
    int bestRating = -1;
    for (int id : m_vStaffIds)
    {
        const CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (!staff || staff->GetRole() != CPersonnel::RoleScout || staff->m_bStaffRetired)
            continue;
        const int rating = byAbility ? staff->m_iScoutAbilities : staff->m_iScoutPotential;
        if (rating > bestRating)
        {
            best = id;
            bestRating = rating;
        }
    }
    return best;
}

double CTeam::GetTopAbilitySum(int n) const
{
    QList<const CPlayer*> candidates(m_lPlayers.begin(), m_lPlayers.end());
    QList<CTeam*> affiliates;
    GetAffiliateList(affiliates);
    for (const CTeam* affiliate : affiliates)
        for (const CPlayer* player : affiliate->m_lPlayers)
            if (player && player->GetTeamId() == m_iId)
                candidates.append(player);
    std::stable_sort(candidates.begin(), candidates.end(), ComparePlayerAbilityDesc);
    double sum = 0;
    for (int i = 0; i < n && i < candidates.size(); ++i)
        if (candidates.at(i))
            sum += candidates.at(i)->GetAbilityAsSeenBy(this, nullptr);
    return sum;
}

namespace CTeamStaffFileLocal
{
// The club's staff member with the strictly highest rating above 0; the first of equals.
template <class Rating> CPersonnel* BestStaffBy(const QVector<int>& staffIds, Rating rating)
{
    CPersonnel* best = nullptr;
    int bestRating = 0;
    for (int id : staffIds)
    {
        CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (staff && rating(*staff) > bestRating)
        {
            best = staff;
            bestRating = rating(*staff);
        }
    }
    return best;
}
} // namespace CTeamStaffFileLocal

CPersonnel* CTeam::GetBestStaffByRating(int kind) const
{
    using CTeamStaffFileLocal::BestStaffBy;
    switch (kind)
    {
    case 0:
        return BestStaffBy(m_vStaffIds, [](const CPersonnel& s) { return int(s.m_iCoachGoalies); });
    case 1:
        return BestStaffBy(m_vStaffIds, [](const CPersonnel& s) { return int(s.m_iCoachDefense); });
    case 2:
        return BestStaffBy(m_vStaffIds, [](const CPersonnel& s) { return int(s.m_iCoachForwards); });
    default:
        return nullptr;
    }
}

CPersonnel* CTeam::GetBestProspectCoach() const
{
    return CTeamStaffFileLocal::BestStaffBy(m_vStaffIds,
                                            [](const CPersonnel& s) { return int(s.m_iCoachProspects); });
}

bool CTeam::HasHumanManager() const
{
    const CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
    return manager && manager->m_bHumanManager;
}
