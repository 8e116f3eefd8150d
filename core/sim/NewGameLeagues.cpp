/*
 * Carries the choice of leagues into the loaded world. SetLeaguePlayable changes a league's flag,
 * and PlayableFlags records the flags so that a later state can be compared with them.
 * ApplyPlayableLeagues then reads the final flags and brings competitions, schedules, events and
 * rosters into line, so it has to run after the last flag is set. The remaining functions pass
 * single figures on to leagues, rules and nations.
 */
#include "core/sim/NewGameLeagues.h"

#include "core/database/CNation.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

#include <algorithm>

namespace NewGame
{
QList<CLeague*> PlayableLeagues()
{
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive() && league->IsFullyManaged())
            leagues.append(league);
    return leagues;
}

QHash<int, bool> PlayableFlags()
{
    QHash<int, bool> flags;
    for (const CLeague* league : g_Leagues)
        if (league)
            flags.insert(league->GetId(), league->IsFullyManaged());
    return flags;
}

// Goes through competitions first, then leagues, then clubs. The competition and club passes look
// at the current flags alone; `listed` and `before` only decide which leagues have their schedule
// set up or cleared.
void ApplyPlayableLeagues(const QList<CLeague*>& listed, const QHash<int, bool>& before)
{
    for (CTournament* competition : g_Tournaments)
    {
        if (!competition)
            continue;
        const CLeague* league = DATABASE::GetLeague(competition->GetLeagueId());
        // A competition without a league is not removed, but its feeder is still checked below.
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
            // The places move over before the feeder's count is zeroed, so the total stays the
            // same: 6 from the table and 2 from the feeder become 8 and 0.
            competition->m_iPromotionLeagueTeams = static_cast<uint16_t>(
                competition->m_iPromotionLeagueTeams + competition->m_iFeederTeamsOtherLeague);
            competition->m_iFeederTeamsOtherLeague = 0;
        }
    }

    // Every listed league, and every league a link switched, takes its state.
    QList<CLeague*> changed = listed;
    // A league missing from `before` counts as having been off, so it is added only if it is on
    // now.
    for (CLeague* league : g_Leagues)
        if (league && !changed.contains(league) && league->IsActive() &&
            before.value(league->GetId(), false) != league->IsFullyManaged())
            changed.append(league);
    for (CLeague* league : changed)
    {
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
        // Covers active clubs of every league that is off, including leagues that were off before
        // the choice.
        if (team && team->IsActive() && league && !league->IsFullyManaged() && !team->m_lPlayers.isEmpty())
            team->m_lPlayers.clear();
    }
}

void SetLeaguePlayable(CLeague& league, bool playable)
{
    // Changes the flag alone; competitions, events and rosters follow only in
    // ApplyPlayableLeagues.
    league.m_bFullyManaged = playable;
}

void SetDetailLevel(CLeague& league, int level)
{
    // The level must fit 16 unsigned bits; a negative one would wrap to a large number.
    league.SetDetailLevel(static_cast<uint16_t>(level));
}

void LoadFlags(const QString& customFolder)
{
    for (CNation* nation : g_Nations)
        if (nation)
            nation->LoadFlag(customFolder);
}

void PlayByRulesFigures(CLeague& league, const CRules& rules)
{
    league.SetGoalsPerGame(rules.m_dGoalsPerGame);
    league.SetPenaltiesPerGame(rules.m_dPenaltiesPerGame);
    league.SetAssistsPerGoal(rules.m_dAssistsPerGoal);
    league.SetEngineFactor(rules.m_dEngineFactor);
}

void HoldContractBasisWithin(CLeague& minor, const CLeague& major)
{
    // Lowers but never raises: a minor figure of 500 against 400 becomes 400, while 300 stays 300.
    for (int i = 0; i < 4; ++i)
        minor.m_aiContractBasis[i] = std::min(minor.m_aiContractBasis[i], major.m_aiContractBasis[i]);
}

void SetSeasonGames(CRules& rules, int games)
{
    rules.SetRegularSeasonGames(games);
}
} // namespace NewGame
