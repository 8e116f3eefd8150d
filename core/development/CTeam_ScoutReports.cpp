// The club's scout reports: finding and checking them, removing them all, and
// a report from its scouts' assignments.
#include "core/team/CTeam.h"

#include "core/database/CCity.h"
#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"

#include <algorithm>

// The lookup itself doesn't ask whether the report is complete; HasScoutedPlayer does.
CScoutReport* CTeam::GetScoutReport(const CPlayer* player) const
{
    return player ? player->FindScoutReport(m_iId) : nullptr;
}

// A report counts only once its m_bComplete is set, so a player can have a report from this club
// and still not be scouted.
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
        // Walks from the back because takeAt closes the gap: taking index 2 of 4 moves index 3
        // down to 2, which has been checked already. Going forward would skip that entry.
        for (int i = player->m_lScoutReports.size() - 1; i >= 0; --i)
            if (player->m_lScoutReports.at(i)->m_iTeamId == m_iId)
                delete player->m_lScoutReports.takeAt(i);
    }
}

namespace CTeamScoutReportsFileLocal
{
// One nation or state of b found in a is enough; if both of b's lists are empty the answer is
// false.
bool SharesNationOrState(const CRegion& a, const CRegion& b)
{
    for (const CNation* nation : b.m_lNations)
        if (a.ContainsNation(nation))
            return true;
    for (const CState* state : b.m_lStates)
        if (a.ContainsState(state))
            return true;
    return false;
}

// Where the player is seen: the scouting region that takes in the place, and
// the home region of the place.
struct ScoutedPlace
{
    const CRegion* scouted = nullptr;
    const CRegion* home = nullptr;
};

// Without a city, region must not be null, as it is dereferenced below. The first fitting region
// in g_Regions order wins for each half, and a half with no match stays null.
ScoutedPlace FindScoutedPlace(const CCity* city, const CRegion* region)
{
    ScoutedPlace place;
    place.home = region;
    for (const CRegion* r : g_Regions)
    {
        if (!r)
            continue;
        if (city)
        {
            if (r->m_bPrimary && !place.scouted && r->ContainsCity(city))
                place.scouted = r;
            else if (!r->m_bPrimary && !place.home && r->ContainsCity(city))
                place.home = r;
        }
        else if (r->m_bPrimary && !place.scouted && SharesNationOrState(*r, *region))
            place.scouted = r;
        if (place.scouted && place.home)
            break;
    }
    return place;
}

// An assignment's league of -1 sends the scout to every league of his region.
int QualifyingAssignments(const CPersonnel& scout, const ScoutedPlace& place, int playerLeague,
                          bool everywhere)
{
    if (scout.m_iScoutJobActive == 0)
        return 0;
    int count = 0;
    // The list is flat, with JobValueCount values to an assignment. Testing the end of each group
    // keeps an incomplete last one from being read past the list.
    for (int first = 0; first + CPersonnel::JobValueCount <= scout.m_lScoutJob.size();
         first += CPersonnel::JobValueCount)
    {
        if (everywhere)
        {
            ++count;
            continue;
        }
        const int region = static_cast<int>(scout.m_lScoutJob.at(first + CPersonnel::JobRegion));
        const int league = static_cast<int>(scout.m_lScoutJob.at(first + CPersonnel::JobLeague));
        // A clubless player comes with league -1, so only assignments with a negative league can
        // match him.
        if (place.scouted && region == place.scouted->m_iId && (league < 0 || league == playerLeague))
            ++count;
    }
    return count;
}
} // namespace CTeamScoutReportsFileLocal

void CTeam::GenerateScoutReport(CPlayer* player, bool everywhere)
{
    using namespace CTeamScoutReportsFileLocal;
    if (!player)
        return;
    const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
    const CCity* city = nullptr;
    const CRegion* region = nullptr;
    if (club)
    {
        city = DATABASE::GetCity(club->m_iCityId);
        // The region stands in only for a negative city id. If a club's city id finds no city,
        // both stay null and its player gets no report.
        if (club->m_iCityId < 0)
            region = DATABASE::FindRegionById(club->m_iRegionId);
        if (!city && !region)
            return;
    }
    else
    {
        city = DATABASE::GetCity(player->GetBirthCityId());
        if (!city)
        {
            LogLine(
                QStringLiteral("Generate Scout Report - %1 Hometown -> NULL ").arg(player->GetFullName()));
            return;
        }
    }
    const ScoutedPlace place = FindScoutedPlace(city, region);
    const int playerLeague = club ? club->GetLeagueId() : -1;

    double bestAbility = 0;
    double bestPotential = 0;
    for (int id : m_vStaffIds)
    {
        const CPersonnel* scout = DATABASE::GetPersonnel(id);
        if (!scout || scout->GetRole() != CPersonnel::RoleScout)
            continue;
        // Each counted assignment is worth 5. A scout with ability rating 20 and two of them has
        // work 10, so 20 / 25.0 * 10 = 8, or 16 with the home factor.
        const int work = 5 * QualifyingAssignments(*scout, place, playerLeague, everywhere);
        const CRegion* scoutHome = DATABASE::FindRegionById(scout->m_iScoutRegionId);
        // A scout knows his own home ground twice as well.
        const double homeFactor = scoutHome == place.home ? 2 : 1;
        // The two maxima are kept apart, so ability may come from one scout and potential from
        // another; scouts' work is never added up.
        bestAbility = std::max(bestAbility, scout->m_iScoutAbilities / 25.0 * work * homeFactor);
        bestPotential = std::max(bestPotential, scout->m_iScoutPotential / 25.0 * work * homeFactor);
    }
    // Leaving before FindOrCreate means that no report is made when no scout has fitting work, and
    // one already held stays as it was.
    if (bestAbility <= 0 && bestPotential <= 0)
        return;
    CScoutReport* report = CScoutReport::FindOrCreate(*player, *this);
    report->SetSeenValues(*player, *this, bestAbility, bestPotential);
}
