// The leagues' share of the day's work: the clubs' training injuries, the
// waiver wire's countdown, the background leagues' clock and matchdays, and
// their players' moves at the season rollover.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/LeagueBackground.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/team/CTeam.h"
#include "core/transactions/LeaguePreseasonFill.h"

#include <algorithm>
#include <vector>

namespace SimLeagueDayLocal
{

// A league's season is under way for its clubs' training: not the
// off-season, and games still to come.
bool InSeason(const CLeague& league, const QDate& today)
{
    return league.m_iSeasonPhase != CLeague::PhaseOffSeason && !league.m_vSchedule.isEmpty() &&
           league.GetLastGameDate() > today;
}

} // namespace SimLeagueDayLocal

void CSim::RunDailyInjuries()
{
    using namespace SimLeagueDayLocal;
    const QDate today = m_World.GetDate();
    // Each league's last game is looked up once, not once a club.
    std::vector<char> inSeason(g_Leagues.size(), 0);
    for (const CLeague* league : g_Leagues)
        if (league && league->IsFullyManaged() && league->GetId() >= 0 &&
            league->GetId() < static_cast<int>(inSeason.size()))
            inSeason[league->GetId()] = InSeason(*league, today);
    for (CTeam* team : g_Teams)
    {
        const int league = team ? team->GetLeagueId() : -1;
        if (team && team->IsActive() && league >= 0 && league < static_cast<int>(inSeason.size()) &&
            inSeason[league])
            team->ProcessDailyInjury();
    }
}

void CSim::AccrueBackgroundMatchdays()
{
    for (CLeague* league : g_Leagues)
        if (league)
            league->AccrueBackgroundMatchdays(m_World.GetCurrentMonth());
}

void CSim::PlayBackgroundMatchdays()
{
    // The players are put into their clubs once for all of the day's matchdays;
    // nobody changes clubs while they are played.
    LeagueBackground::TeamRosters rosters;
    bool bucketed = false;
    const int month = m_World.GetCurrentMonth();
    for (CLeague* league : g_Leagues)
    {
        if (!league || !league->m_bBackgroundMatchdayDue)
            continue;
        if (!bucketed)
        {
            LeagueBackground::BuildTeamRosters(rosters);
            bucketed = true;
        }
        LeagueBackground::PlayDueBackgroundMatchday(*league, month, &rosters);
    }
}

void CSim::MoveBackgroundPlayers(QList<CLeague*> leagues)
{
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueValueDesc);
    for (CLeague* league : leagues)
        if (league && !league->IsFullyManaged())
            league->PromoteBackgroundPlayers();
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueValueAsc);
    for (CLeague* league : leagues)
    {
        const CRules* rules =
            league && !league->IsFullyManaged() ? DATABASE::GetLeagueRules(league) : nullptr;
        if (rules && rules->m_iActiveRoster > 0)
            league->FillBackgroundRosters();
    }
}

void CSim::FillRostersBeforeSeason()
{
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
        if (league && league->IsFullyManaged())
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueValueDesc);
    for (int i = 0; i < leagues.size(); ++i)
    {
        LeaguePreseasonFill::FillRostersBeforeSeason(*leagues[i], m_Day.manager);
        emit UpdateProgressBar(i + 1, leagues[i]->GetName());
    }
}

void CSim::PruneBackgroundMatchdays(const QList<CLeague*>& ending)
{
    std::vector<bool> leagues(g_Leagues.size(), false);
    bool any = false;
    for (const CLeague* league : ending)
        if (league && !league->IsFullyManaged() && league->GetId() >= 0 &&
            league->GetId() < static_cast<int>(leagues.size()))
            any = leagues[league->GetId()] = true;
    if (!any)
        return;
    for (CPlayer* p : g_Players)
        if (p)
            p->DropGameEntriesOfLeagues(leagues);
}
