// A scout's assignment: setting it, the players it covers and the texts that
// describe it (his weekly work is in core/development/ScoutWeek.cpp).
#include "core/people/CPersonnel.h"

#include "core/database/CCity.h"
#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPersonnelSupport.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <cmath>

using namespace PersonnelSupport;

namespace
{
// Negative means "not used" for a job value. ScoutJobValue returns -1 past the end of the list, so
// a cleared job reads as unset.
bool IsSet(double v)
{
    return v >= 0;
}

// The franchise team comes first and the current team is the fallback; a negative result is what
// MatchesScoutJob takes for a free agent.
int Organisation(const CPlayer* player)
{
    return player->GetFranchiseTeamId() >= 0 ? player->GetFranchiseTeamId() : player->m_iTeamId;
}

// Every active team of the league has its home city inside the area.
bool LeagueInside(const CLeague* league, const std::function<bool(const CCity*)>& inside)
{
    // Without this flag a league that has no active team would pass, because the loop finds
    // nothing to reject.
    bool any = false;
    for (const CTeam* team : g_Teams)
    {
        if (team->m_iLeagueId != league->m_iId || !team->IsActive())
            continue;
        if (!inside(DATABASE::GetCity(team->m_iCityId)))
            return false;
        any = true;
    }
    return any;
}

// Filters 5 to 9 ask for one best position: filter - 4 gives 1 to 5, left defence to right wing. 0
// and unknown numbers accept everyone.
bool PositionMatches(const CPlayer* player, int filter)
{
    switch (filter)
    {
    case 1:
        return player->m_iPosition == CPlayer::PosGoalie;
    case 2:
        return player->m_iPosition > CPlayer::PosGoalie;
    case 3:
        return player->IsDefenceman();
    case 4:
        return player->IsForward();
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return player->GetBestPosition() == filter - 4;
    default:
        return true;
    }
}

bool DraftMatches(int draftId, const CPlayer* player)
{
    if (player->m_bInactive || player->m_bRetired || player->m_iNationId == CPerson::kNoNation)
        return false;
    const int organisation = Organisation(player);
    const CTeam* club = DATABASE::GetTeam(organisation);
    for (const CLeague* league : g_Leagues)
    {
        // Several leagues can share one draft, so the search goes on after the first match. The
        // player fails if a team holds his rights in one of them or his own organisation plays
        // there.
        if (league->GetDraftOneId() != draftId && league->GetDraftTwoId() != draftId)
            continue;
        if (player->m_vLeagueRights.value(league->m_iId, -1) >= 0)
            return false;
        if (club && club->m_iLeagueId == league->m_iId)
            return false;
    }
    return PersonnelHooks().isDraftEligible(draftId, player);
}
} // namespace

double CPersonnel::ScoutJobValue(int index) const
{
    // The default of -1 means unset to IsSet and "no" to the flags, which are tested against 0.
    return m_lScoutJob.value(index, -1.0);
}

void CPersonnel::AssignScoutJob(int region, int league, int team, int draft, int minBirthYear,
                                int maxBirthYear, int position, bool rightsOnly, bool focusAbility,
                                double minAbility, double maxAbility, double minPotential,
                                double maxPotential, int days, bool rescanWeekly, bool noForeigners,
                                bool shortlist, int interval, bool freeAgents)
{
    // Flags are stored the other way round: 0 is yes and 1 is no. Readers therefore compare with
    // 0, and a missing value cannot switch a flag on.
    auto flag = [](bool yes) { return yes ? 0.0 : 1.0; };
    // Values are kept by position and read back by the Job indices, so this order and those
    // indices must change together.
    const QList<double> values = {
        double(region),       double(league),   double(team),     double(draft),      double(minBirthYear),
        double(maxBirthYear), double(position), flag(rightsOnly), flag(focusAbility), minAbility,
        maxAbility,           minPotential,     maxPotential,     double(days),       flag(rescanWeekly),
        flag(noForeigners),   flag(shortlist),  double(interval), flag(freeAgents)};
    m_lScoutTargets.clear();
    m_lScoutJob = values;
    m_iScoutJobActive = 1;
    const QDate today = Today();
    // Nobody scouts over the summer break: a job given then starts in September.
    m_dScoutJobStart = (today.month() == 7 || today.month() == 8) ? QDate(today.year(), 9, 1) : today;
}

void CPersonnel::ClearScoutJob()
{
    m_iScoutJobActive = 0;
    m_lScoutJob.clear();
    m_lScoutTargets.clear();
    m_iScoutCursor = 0;
}

// Tests the first of region, league and team that is given and ignores the others; with none given
// the answer is false.
bool CPersonnel::IsInScoutHomeArea(const CRegion* region, const CLeague* league, const CTeam* team) const
{
    const CState* homeState = DATABASE::FindStateById(m_iScoutStateId);
    const CRegion* homeRegion = DATABASE::FindRegionById(m_iScoutRegionId);
    auto inside = [&](const CCity* city)
    {
        if (!city)
            return false;
        // A known home state decides alone for a city; the home region is asked only when there is
        // no such state.
        if (homeState)
            return DATABASE::GetState(city->GetStateId()) == homeState;
        return homeRegion && homeRegion->ContainsCity(city);
    };
    if (region)
    {
        if (region->GetName() == QStringLiteral("Rest of World"))
            return false;
        // For a region a partial match is enough: it must contain the home state or overlap the
        // home region.
        return (homeState && region->ContainsState(homeState)) ||
               (homeRegion && region->Overlaps(homeRegion));
    }
    // The home state or region is checked first because without both no city could be inside.
    // Every active team of the league must then lie in the area.
    if (league)
        return !league->m_bNationRestriction && (homeState || homeRegion) && LeagueInside(league, inside);
    if (team)
        return inside(DATABASE::GetCity(team->m_iCityId));
    return false;
}

// One player for each started 10,000,000 of scouting budget, doubled for the scout's home area and
// again for the club's. A budget of 25,000,000 gives 3, then 6, then 12. The result is held
// between 3 and 20, so a scout without a club still gets 3.
int CPersonnel::GetWeeklyScoutCount(const CRegion* region, const CLeague* league, const CTeam* team) const
{
    const CTeam* own = DATABASE::GetTeam(m_iTeamId);
    int count = own ? static_cast<int>(std::ceil(own->m_iScoutingBudget / 10000000.0)) : 0;
    if (IsInScoutHomeArea(region, league, team))
        count *= 2;
    if (own && own->IsInHomeArea(region, league, team))
        count *= 2;
    return std::clamp(count, 3, 20);
}

// Runs from general to specific: the player's state, an existing report, the area, then ratings,
// age, position, rights and draft. With areaOnly it stops after the area. With skipReported any
// report rules a player out; otherwise only one above level 3 does.
bool CPersonnel::MatchesScoutJob(const CPlayer* player, bool areaOnly, bool skipReported) const
{
    const CTeam* own = DATABASE::GetTeam(m_iTeamId);
    const CLeague* league = own ? own->GetLeague() : nullptr;
    if (!player || !own || player->m_bInactive || player->m_bRetired || player->m_iInjuryId != -1)
        return false;
    if (const CScoutReport* report = own->GetScoutReport(player))
        if (skipReported || report->m_usLevel > 3)
            return false;

    const CTeam* club = DATABASE::GetTeam(player->m_iTeamId);
    bool area = false;
    // The first area that is set decides, in the order region, league (narrowed by a team if
    // given), short list, free agents. A player without a club fails each of the first three
    // conditions and so can only match as a free agent.
    if (club && IsSet(ScoutJobValue(JobRegion)))
    {
        const CRegion* region = DATABASE::FindRegionById(static_cast<int>(ScoutJobValue(JobRegion)));
        area = region && (region->ContainsCity(DATABASE::GetCity(club->m_iCityId)) ||
                          region->Overlaps(DATABASE::FindRegionById(club->m_iRegionId)));
    }
    else if (club && IsSet(ScoutJobValue(JobLeague)))
        area = club->m_iLeagueId == static_cast<int>(ScoutJobValue(JobLeague)) &&
               (!IsSet(ScoutJobValue(JobTeam)) || club->m_iId == static_cast<int>(ScoutJobValue(JobTeam)));
    else if (club && ScoutJobValue(JobShortlist) == 0)
    {
        // The short list is the one of the manager of the scout's own club.
        const CPersonnel* manager = DATABASE::GetPersonnel(own->GetManagerIndex());
        area = manager && manager->IsOnShortlist(player->m_iId);
    }
    else
        area = ScoutJobValue(JobFreeAgents) == 0 && Organisation(player) < 0;
    if (!area)
        return false;
    if (areaOnly)
        return true;

    // The scout can only go by what his club knows of the player.
    const double ability = player->GetAbilityAsSeenBy(own, league);
    const double potential = player->GetPotentialAsSeenBy(own, league);
    // These four limits have no unset state, unlike the birth years below: a maximum left at -1
    // would turn away every player rated 0 or more.
    if (ability < ScoutJobValue(JobMinAbility) || ability > ScoutJobValue(JobMaxAbility) ||
        potential < ScoutJobValue(JobMinPotential) || potential > ScoutJobValue(JobMaxPotential))
        return false;
    const int born = player->GetBirthYear();
    // Both years are inclusive, and either can be left open with a negative value.
    if ((IsSet(ScoutJobValue(JobMinBirthYear)) && born < ScoutJobValue(JobMinBirthYear)) ||
        (IsSet(ScoutJobValue(JobMaxBirthYear)) && born > ScoutJobValue(JobMaxBirthYear)))
        return false;
    if (!PositionMatches(player, static_cast<int>(ScoutJobValue(JobPosition))))
        return false;
    if (ScoutJobValue(JobRightsOnly) == 0 && league)
    {
        const int holder = player->m_vLeagueRights.value(league->m_iId, -1);
        // Rights held by the scout's own club do not count against the player; only another holder
        // does.
        if (holder >= 0 && holder != own->m_iId)
            return false;
    }
    if (ScoutJobValue(JobNoForeigners) == 0 && league && league->IsPlayerForeigner(player, own))
        return false;
    if (IsSet(ScoutJobValue(JobDraft)) && !DraftMatches(static_cast<int>(ScoutJobValue(JobDraft)), player))
        return false;
    return true;
}

QString CPersonnel::GetScoutJobDurationText() const
{
    if (!m_iScoutJobActive)
        return QStringLiteral("-");
    const double d = ScoutJobValue(JobDaysLeft);
    // Started weeks are rounded up: 15 days is more than 14 and reads as 3 weeks, while 14 days is
    // more than 7 and reads as 2. Anything beyond 112 days still shows 16 weeks.
    for (int weeks = 16; weeks >= 2; --weeks)
        if (d > 7 * (weeks - 1))
            return PersonnelText::tr("%1 Weeks").arg(weeks);
    return d > 0 ? PersonnelText::tr("1 Week") : QStringLiteral("-");
}

QString CPersonnel::GetScoutJobText() const
{
    if (!m_iScoutJobActive)
        return PersonnelText::tr("No Assignment");
    // Goes from the most specific assignment to the least. A region whose record cannot be found
    // falls through to the tests below.
    if (IsSet(ScoutJobValue(JobRegion)))
        if (const CRegion* region = DATABASE::FindRegionById(static_cast<int>(ScoutJobValue(JobRegion))))
            return region->GetName();
    // The league value may be -1, so this can be null and is checked at each use.
    const CLeague* league = DATABASE::GetLeague(static_cast<int>(ScoutJobValue(JobLeague)));
    if (IsSet(ScoutJobValue(JobTeam)))
    {
        const CTeam* team = DATABASE::GetTeam(static_cast<int>(ScoutJobValue(JobTeam)));
        return QStringLiteral("%1 (%2)").arg(team ? team->m_sName : QString(),
                                             league ? league->GetName() : QString());
    }
    if (IsSet(ScoutJobValue(JobLeague)) && league)
        return league->GetName();
    // A list of named targets is described by its first player and comes before the short list and
    // free agents.
    if (!m_lScoutTargets.isEmpty() && m_lScoutTargets.first())
        return m_lScoutTargets.first()->GetFullName();
    if (ScoutJobValue(JobShortlist) == 0)
        return PersonnelText::tr("Short List");
    if (ScoutJobValue(JobFreeAgents) == 0)
        return PersonnelText::tr("Free Agents");
    return PersonnelText::tr("No Assignment");
}
