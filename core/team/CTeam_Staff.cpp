// The club's staff lookups (served from its staff index) and home area.
#include "core/team/CTeam.h"

#include "core/database/CCity.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"

#include <algorithm>

namespace CTeamStaffFileLocal
{
// The first of the club's staff (in staff-list order) who has the role; -1 none.
int FirstOfRole(const QVector<int>& staffIds, int role)
{
    // Retired and inactive members count here too, unlike in GetManagerIndex; an id without a
    // record is skipped.
    for (int id : staffIds)
    {
        const CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (staff && staff->GetRole() == role)
            return id;
    }
    return -1;
}
} // namespace CTeamStaffFileLocal

// Finds who runs the club: the stored general manager, then the stored head coach, then a search
// of the staff list, then a scout. The stored ids are returned without looking the person up, so
// callers must still check the record they fetch.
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
        // With m_bPendingManager set the manager roles are passed over and the first assistant
        // coach stands in; without it assistants are passed over.
        if (!m_bPendingManager &&
            (role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleGeneralManager ||
             role == CPersonnel::RoleCommissioner))
            return id;
        if (m_bPendingManager && role == CPersonnel::RoleAssistantCoach)
            return id;
        // A scout does not end the search, because a better role may follow in the list. With
        // several scouts the last one is kept.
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

// Only the first argument that is not null is tested, in the order region, league, team; with all
// three null the answer is false.
bool CTeam::IsInHomeArea(const CRegion* region, const CLeague* league, const CTeam* team) const
{
    const CRegion* ownRegion = DATABASE::FindRegionById(m_iRegionId);
    // 9999 marks a club without a nation reference; for leagues and teams its own region then
    // decides.
    const bool hasNation = m_iNationRef != 9999;
    if (region)
    {
        // This catch-all region is nobody's home, so it is refused before the overlap test could
        // accept it.
        if (region->GetName() == QStringLiteral("Rest of World"))
            return false;
        if (hasNation && region->ContainsNationIndex(m_iNationRef))
            return true;
        // Unlike the league and team cases, a nation that does not match is not final here:
        // overlapping regions still count as home.
        return ownRegion && region->Overlaps(ownRegion);
    }
    if (league)
    {
        // With a nation set the comparison is final and the club's region is not consulted.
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

int CTeam::GetPlayoffGap() const
{
    return PersonnelHooks().playoffGap(this);
}

int CTeam::GetCoachIndex() const
{
    int coach = -1;
    int assistant = -1;
    int scout = -1;
    // The loop runs to the end, so among several people of one role the last in the list is kept,
    // whereas FirstOfRole takes the first.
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
    // The manager is asked only when the list holds no coach, assistant or scout at all.
    if (coach < 0 && assistant < 0 && scout < 0)
        coach = GetManagerIndex();
    // Without a coach, the scout with the best ability rating who has not retired comes before an
    // assistant coach.
    if (coach < 0)
        coach = GetBestScoutIndex(true);
    if (coach >= 0)
        return coach;
    // Reached only when no unretired scout exists: the assistant if there is one, else a retired
    // scout, else -1.
    return assistant >= 0 ? assistant : scout;
}

int CTeam::GetBestScoutIndex(bool byAbility) const
{
    int best = -1;
    // Starting at -1 lets a scout rated 0 still be chosen. Equal ratings keep the earlier one.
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
    // Players who belong to this club but are listed at an affiliate join the candidates; the
    // affiliate's own players do not.
    for (const CTeam* affiliate : affiliates)
        for (const CPlayer* player : affiliate->m_lPlayers)
            if (player && player->GetTeamId() == m_iId)
                candidates.append(player);
    SortPlayers(candidates, ComparePlayerAbilityDesc);
    double sum = 0;
    // With fewer than n candidates the sum simply covers them all. A null entry uses up one of the
    // n places and adds nothing.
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
    // Starting at 0 means a staff rated 0 throughout yields null, so callers need a null check
    // even for a club with staff.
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

// The kind picks the coaching rating compared: 0 goalies, 1 defense, 2 forwards. Another kind
// gives null.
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

// Asks the person GetManagerIndex finds, not the club's own m_bHumanManaged flag.
bool CTeam::HasHumanManager() const
{
    const CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
    return manager && manager->m_bHumanManager;
}

int CTeam::GetGmHeadCoachIndex() const
{
    return CTeamStaffFileLocal::FirstOfRole(m_vStaffIds, CPersonnel::RoleManagerCoach);
}

// Narrower than GetManagerIndex: the stored ids are ignored, and neither commissioner, head coach,
// assistant nor scout stands in. While a manager is pending the result is -1.
int CTeam::GetGeneralManagerIndex() const
{
    if (m_bPendingManager)
        return -1;
    for (int id : m_vStaffIds)
    {
        const CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (staff && !staff->m_bRetired && !staff->m_bInactive &&
            (staff->GetRole() == CPersonnel::RoleManagerCoach ||
             staff->GetRole() == CPersonnel::RoleGeneralManager))
            return id;
    }
    return -1;
}

namespace CTeamStaffFileLocal
{
// The manager's evaluation plus the best of the scouts'; 0 for whom the club lacks.
uint16_t ScoutingValue(const CTeam& team, uint16_t CPersonnel::*rating)
{
    const CPersonnel* manager = DATABASE::GetPersonnel(team.GetManagerIndex());
    int best = 0;
    for (int id : team.m_vStaffIds)
    {
        const CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (staff && staff->GetRole() == CPersonnel::RoleScout)
            best = std::max<int>(best, staff->*rating);
    }
    // The two parts are added, not averaged: a manager rated 60 and a best scout rated 45 give
    // 105.
    return static_cast<uint16_t>((manager ? manager->*rating : 0) + best);
}
} // namespace CTeamStaffFileLocal

void CTeam::UpdateScoutingAbility()
{
    // The value is stored, so a change of staff shows only after the next call; SetupNewSeason
    // calls this after hiring its assistants.
    m_iAbilityScouting = CTeamStaffFileLocal::ScoutingValue(*this, &CPersonnel::m_iScoutAbilities);
}

void CTeam::UpdateScoutingPotential()
{
    m_iPotentialScouting = CTeamStaffFileLocal::ScoutingValue(*this, &CPersonnel::m_iScoutPotential);
}

void CTeam::ClearScoutJobs()
{
    for (int id : m_vStaffIds)
    {
        CPersonnel* staff = DATABASE::GetPersonnel(id);
        if (staff && staff->GetRole() == CPersonnel::RoleScout)
            staff->ClearScoutJob();
    }
}

namespace CTeamStaffFileLocal
{
// True only for a human manager who has kept training for himself; both focus methods then leave
// the choice to him.
bool ManagerRunsTraining(const CTeam& team)
{
    const CPersonnel* manager = DATABASE::GetPersonnel(team.GetManagerIndex());
    return manager && manager->m_bHumanManager && manager->m_bOwnTraining;
}

// Skaters work on their skills, minds or bodies alike; goalies on their
// skill or their mind.
int DrawTrainingFocus(const CPlayer& player)
{
    const double r = g_Random.NextReal();
    if (player.GetBestPosition() == CPlayer::PosGoalie)
        return r <= 0.5 ? 4 : 5;
    static constexpr int kFocusByDraw[] = {2, 3, 0, 1, 6, 7, 7};
    // A draw of 0.3 gives int(2.8) = 2 and so the second entry, focus 3. Draws below 1 reach
    // entries 1 to 6 with equal shares; a draw of exactly 1 gives 7, the last entry, and the min
    // below keeps the index inside the table.
    const int k = static_cast<int>(r * 6 + 1);
    return kFocusByDraw[std::min(k, 7) - 1];
}
} // namespace CTeamStaffFileLocal

void CTeam::PickTrainingFocus(CPlayer* player)
{
    if (!player)
        return;
    // Cleared before the checks, so a retired player, one of another club or one whose manager
    // runs training ends with no focus.
    player->m_iTrainingFocus = -1;
    if (CTeamStaffFileLocal::ManagerRunsTraining(*this) || player->m_bRetired || player->GetTeamId() != m_iId)
        return;
    player->m_iTrainingFocus = CTeamStaffFileLocal::DrawTrainingFocus(*player);
}

// Unlike PickTrainingFocus, this leaves the focuses untouched when the manager runs training.
void CTeam::PickTrainingFocusForAll(bool keepFocus)
{
    if (CTeamStaffFileLocal::ManagerRunsTraining(*this))
        return;
    for (int id : m_vPlayingIds)
    {
        CPlayer* player = DATABASE::GetPlayer(id);
        if (!player || player->m_bRetired || player->GetTeamId() != m_iId)
            continue;
        const bool injured = player->m_iInjuryId >= 0;
        // An injured player loses his focus even with keepFocus and gets no new one below. For the
        // others keepFocus means that only a missing focus, -1, is drawn.
        if (!keepFocus || injured)
            player->m_iTrainingFocus = -1;
        if (!injured && player->m_iTrainingFocus == -1)
            player->m_iTrainingFocus = CTeamStaffFileLocal::DrawTrainingFocus(*player);
    }
}
