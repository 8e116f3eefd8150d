#include "core/sim/PlayableLeagues.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

namespace PlayableLeaguesLocal
{
bool IsOffered(const CLeague* league)
{
    return league && league->IsActive() && league->IsFullyManaged();
}
} // namespace PlayableLeaguesLocal

using namespace PlayableLeaguesLocal;

QList<PlayableLeagues::NationLeagues> PlayableLeagues::Choices()
{
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
        if (IsOffered(league))
            leagues.append(league);
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueValueDesc);

    QList<const CNation*> nations;
    for (const CNation* nation : g_Nations)
        if (nation && std::any_of(leagues.begin(), leagues.end(), [nation](const CLeague* l)
                                  { return l->GetNationRecordId() == nation->m_iId; }))
            nations.append(nation);
    std::stable_sort(nations.begin(), nations.end(),
                     [](const CNation* a, const CNation* b) { return a->GetName() < b->GetName(); });

    QList<NationLeagues> choices;
    QList<CLeague*> placed;
    for (const CNation* nation : nations)
    {
        NationLeagues entry;
        entry.nation = nation;
        for (CLeague* league : leagues)
            if (league->GetNationRecordId() == nation->m_iId)
                entry.leagues.append(league);
        placed += entry.leagues;
        choices.append(entry);
    }
    NationLeagues stateless;
    for (CLeague* league : leagues)
        if (!placed.contains(league))
            stateless.leagues.append(league);
    if (!stateless.leagues.isEmpty())
        choices.append(stateless);
    return choices;
}

bool PlayableLeagues::AnyChosen()
{
    for (const CLeague* league : g_Leagues)
        if (IsOffered(league))
            return true;
    return false;
}

bool PlayableLeagues::Apply(const QList<const CLeague*>& initiallyManaged)
{
    if (!AnyChosen())
        return false;
    for (CTournament* competition : g_Tournaments)
    {
        if (!competition)
            continue;
        const CLeague* league = DATABASE::GetLeague(competition->GetLeagueId());
        if (league && !league->IsFullyManaged())
        {
            competition->m_bRemoved = true;
            continue;
        }
        // A competition that takes clubs from a switched-off league's
        // competition takes them from the league's table instead.
        const CTournament* feeder = DATABASE::GetTournament(competition->m_iFeederId);
        const CLeague* feederLeague = feeder ? DATABASE::GetLeague(feeder->GetLeagueId()) : nullptr;
        if (feederLeague && !feederLeague->IsFullyManaged())
        {
            competition->m_iFeederId = -1;
            competition->m_iPromotionLeagueTeams = static_cast<uint16_t>(
                competition->m_iPromotionLeagueTeams + competition->m_iFeederTeamsOtherLeague);
            competition->m_iFeederTeamsOtherLeague = 0;
        }
    }

    // Every league that was on offer, and every league whose state changed.
    for (CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive())
            continue;
        const bool wasManaged = initiallyManaged.contains(league);
        if (!wasManaged && !league->IsFullyManaged())
            continue;
        if (league->IsFullyManaged())
        {
            league->ScheduleCompetitionEvents();
            continue;
        }
        if (g_pDatabase)
            for (CLeagueEvent* event : g_pDatabase->LeagueEvents())
                if (event && event->m_iOwnerId == league->GetId())
                    event->m_bDisabled = true;
        league->ClearSchedule();
    }

    for (CTeam* team : g_Teams)
    {
        const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
        if (team && team->IsActive() && league && !league->IsFullyManaged() && !team->m_lPlayers.isEmpty())
            team->m_lPlayers.clear();
    }
    return true;
}
