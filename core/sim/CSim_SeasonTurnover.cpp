// The day's season work of the leagues: a league whose season ends today
// archives it and starts the next; then every fully managed league places its
// competitions, every league closes its draft to those too old for it, and
// the clubs of the new season put up their new logos.
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"

QList<CLeague*> CSim::ArchiveEndingSeasons()
{
    QList<CLeague*> ending;
    const QDate today = m_World.GetDate();
    for (CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive() || league->GetSeasonEndDate() != today)
            continue;
        league->ArchiveSeason();
        league->SetSeasonPhase(2);
        ending.append(league);
    }
    PruneBackgroundMatchdays(ending);
    return ending;
}

void CSim::StartNewSeasons(const QList<CLeague*>& ending)
{
    for (CLeague* league : ending)
        league->StartNewSeason();
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive() && league->IsFullyManaged())
            league->ScheduleCompetitionEvents();
    for (CLeague* league : g_Leagues)
        if (league)
            league->UpdateDraftEligibility(false);
    for (CTeam* team : g_Teams)
        if (team && team->IsActive() && ending.contains(team->GetLeague()))
            team->ReloadSeasonLogo();
}
