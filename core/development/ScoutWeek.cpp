// A scout's week of work: the players his assignment covers, ordered as it
// asks, the reports he files on as many of them as his week allows, and the
// news of what he found.
#include "core/development/ScoutWeek.h"

#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/ScoutingNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"

// Inside the week's own namespace: another file of scouting has a helper of the same name.
namespace ScoutWeek
{
namespace
{
// Job values are stored as numbers, and a negative one means the field is not set. Zero counts as
// set, so an id of 0 is a real choice.
bool IsScoutMarkSet(double v)
{
    return v >= 0;
}

// The first sort runs by potential or ability, as the job's focus says. In order mode 1 a second
// sort by report level follows and becomes the leading order, so swapping the two calls would
// change the result.
void OrderScoutTargets(CPersonnel& scout)
{
    SortPlayers(scout.m_lScoutTargets, scout.ScoutJobValue(CPersonnel::JobFocus) == 1
                                           ? ComparePlayerPotentialDesc
                                           : ComparePlayerAbilityDesc);
    if (scout.ScoutJobValue(CPersonnel::JobOrderMode) == 1)
        SortPlayers(scout.m_lScoutTargets, ComparePlayerReportLevel);
}
} // namespace
} // namespace ScoutWeek

namespace ScoutWeek
{
// Starts the list afresh and marks the job active before the player is checked, so a null player
// leaves an active job with an empty list.
void ScoutPlayerAndTeamMates(CPersonnel& scout, CPlayer* player)
{
    scout.m_lScoutTargets.clear();
    scout.m_iScoutJobActive = 1;
    if (!LogIfNull(player, "ScoutWeek::ScoutPlayerAndTeamMates", "Player"))
        return;
    // A negative team id means the player has no club; he is then the only target.
    if (player->m_iTeamId >= 0)
    {
        // The club's own index lists who plays there, in player-list order.
        if (const CTeam* club = DATABASE::GetTeam(player->m_iTeamId))
            for (int id : club->m_vPlayingIds)
                if (CPlayer* mate = DATABASE::GetPlayer(id); mate && mate != player)
                    scout.m_lScoutTargets.append(mate);
        SortPlayers(scout.m_lScoutTargets, scout.ScoutJobValue(CPersonnel::JobFocus) == 1
                                               ? ComparePlayerPotentialDesc
                                               : ComparePlayerAbilityDesc);
    }
    // Added after the sort, so he stays first even when a team-mate is rated higher. Do() relies
    // on this when it takes the first target as the single player of the job.
    scout.m_lScoutTargets.prepend(player);
}

// One call stands for one week. The target list and the cursor live on the scout between calls, so
// a long list is worked off over several weeks.
void Do(CPersonnel& scout)
{
    CTeam* team = DATABASE::GetTeam(scout.m_iTeamId);
    // The size check protects the direct indexing of m_lScoutJob further down.
    if (!team || !team->GetLeague() || !scout.m_iScoutJobActive ||
        scout.m_lScoutJob.size() < CPersonnel::JobValueCount)
        return;
    const QDate today = CPerson::Today();
    // Without a valid start date the count stays 0, so the test below ends the call and the job
    // does not move on.
    const int daysSinceStart =
        scout.m_dScoutJobStart.isValid() ? static_cast<int>(scout.m_dScoutJobStart.daysTo(today)) : 0;
    // A return here also leaves the job's remaining days untouched.
    if (daysSinceStart < 5)
        return;

    // Looked up even when no region is set; the result is passed on only if the mark is set.
    const CRegion* region =
        DATABASE::FindRegionById(static_cast<int>(scout.ScoutJobValue(CPersonnel::JobRegion)));
    const CLeague* league = IsScoutMarkSet(scout.ScoutJobValue(CPersonnel::JobLeague))
                                ? DATABASE::GetLeague(int(scout.ScoutJobValue(CPersonnel::JobLeague)))
                                : nullptr;
    const CTeam* area = IsScoutMarkSet(scout.ScoutJobValue(CPersonnel::JobTeam))
                            ? DATABASE::GetTeam(int(scout.ScoutJobValue(CPersonnel::JobTeam)))
                            : nullptr;
    int count = scout.GetWeeklyScoutCount(
        IsScoutMarkSet(scout.ScoutJobValue(CPersonnel::JobRegion)) ? region : nullptr, league, area);

    // These two fields work the other way round from the marks above: 0 switches the list on, any
    // other value leaves it off.
    const bool listJob = scout.ScoutJobValue(CPersonnel::JobShortlist) == 0 ||
                         scout.ScoutJobValue(CPersonnel::JobFreeAgents) == 0;
    // The list is built only while it is empty. Rebuilding it each week could reorder it under the
    // cursor, which is a plain position in it. A job with only a team set is not filled here.
    if (scout.m_lScoutTargets.isEmpty() && (IsScoutMarkSet(scout.ScoutJobValue(CPersonnel::JobRegion)) ||
                                            IsScoutMarkSet(scout.ScoutJobValue(CPersonnel::JobLeague)) || listJob))
    {
        for (CPlayer* player : g_Players)
            if (scout.MatchesScoutJob(player, false, false))
                scout.m_lScoutTargets.append(player);
        OrderScoutTargets(scout);
    }
    CPlayer* single = nullptr;
    // With no region, league, team or list chosen, the job is about one player, the one at the
    // head of the list. The news gets him as its subject; for other jobs it gets null.
    if (!scout.m_lScoutTargets.isEmpty() && !IsScoutMarkSet(scout.ScoutJobValue(CPersonnel::JobRegion)) &&
        !IsScoutMarkSet(scout.ScoutJobValue(CPersonnel::JobLeague)) &&
        !IsScoutMarkSet(scout.ScoutJobValue(CPersonnel::JobTeam)) &&
        scout.ScoutJobValue(CPersonnel::JobShortlist) != 0 &&
        scout.ScoutJobValue(CPersonnel::JobFreeAgents) != 0)
        single = scout.m_lScoutTargets.first();

    // Stops at the week's count or at the end of the list. With a count of 5, the cursor at 10 and
    // 12 targets, two are handled and the cursor rests at 12.
    while (count > 0 && scout.m_iScoutCursor < scout.m_lScoutTargets.size())
    {
        CPlayer* player = scout.m_lScoutTargets.at(scout.m_iScoutCursor);
        ++scout.m_iScoutCursor;
        --count;
        // An empty entry has already used up one of the week's places.
        if (!player)
            continue;
        bool isNew = false;
        CScoutReport* report = CScoutReport::FindOrCreate(*player, *team, &isNew);
        report->Generate(player, team, &scout, isNew, true);
    }

    // Each call takes off seven days: 10 left becomes 3, and the next call makes it -4, which ends
    // the job below.
    if (scout.m_lScoutJob[CPersonnel::JobDaysLeft] > 0)
        scout.m_lScoutJob[CPersonnel::JobDaysLeft] =
            static_cast<int>(scout.m_lScoutJob[CPersonnel::JobDaysLeft] - 7);

    // An empty list ends the job at once, however many days are left.
    if (scout.m_lScoutJob[CPersonnel::JobDaysLeft] <= 0 || scout.m_lScoutTargets.isEmpty())
    {
        // The news goes out before the job is cleared, while the job's values are still in place.
        PostScoutingReportNews(&scout, single);
        scout.ClearScoutJob();
        const CPersonnel* manager = DATABASE::GetPersonnel(team->GetManagerIndex());
        // New jobs are handed out here only for a human-managed club whose manager does not have
        // m_bOwnScouting set.
        if (team->m_bHumanManaged && manager && !manager->m_bOwnScouting)
            team->KiAssignScouts();
    }
    else
    {
        const int interval = static_cast<int>(scout.ScoutJobValue(CPersonnel::JobInterval));
        // Interval 0 posts at every call. Interval 1 posts on even day counts, which calls seven
        // days apart hit every second time: 5 no, 12 yes, 19 no, 26 yes. Interval 2 needs exactly
        // day 28, 56 or 84.
        if (interval == 0 || (interval == 1 && daysSinceStart % 2 == 0) ||
            (interval == 2 && (daysSinceStart == 28 || daysSinceStart == 56 || daysSinceStart == 84)))
            PostScoutingReportNews(&scout, single);
    }
    // In order mode 0 the next week starts again at the top, so the leading targets are reported
    // on repeatedly. In other modes the cursor stays and the scout works on down the list.
    if (scout.m_iScoutJobActive && scout.ScoutJobValue(CPersonnel::JobOrderMode) == 0)
        scout.m_iScoutCursor = 0;
}
} // namespace ScoutWeek
