// A game set up for the live game view, and the lines repair every game of
// the day gets before its face-off.
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

void CSim::PrepareGame(CLeague* league, CGame* game, CTournament* competition)
{
    if (!game || !league)
    {
        LogLine(QStringLiteral("PrepareGame - %1 -> NULL ")
                    .arg(game ? QStringLiteral("league") : QStringLiteral("game")));
        return;
    }
    m_Play.game = game;
    m_Play.league = league;
    m_Play.competition = competition;
    m_Play.rules = DATABASE::GetLeagueRules(league);
    // A live game is told as it goes.
    m_Play.commentary = true;
    InitGame();
}

CLeague* CSim::LeagueOfCompetition(const CTournament* competition)
{
    if (!competition)
        return nullptr;
    if (CLeague* owner = DATABASE::GetLeague(competition->GetLeagueId()))
        return owner;
    // A tournament of other competitions' winners plays by the first one's league.
    if (competition->m_iKind == CTournament::KindInterleague && !competition->m_lMemberCompetitions.isEmpty())
        if (const CTournament* member = DATABASE::GetTournament(competition->m_lMemberCompetitions.first()))
            return DATABASE::GetLeague(member->GetLeagueId());
    return nullptr;
}

void CSim::RepairLinesForGame(CTeam* team, const CPersonnel* manager)
{
    // The assistant of a human manager sends out only a lineup the club may
    // play: an injury or a roster move of the day may have left a gap or a
    // player who cannot play.
    if (team && team->HasHumanManager() && team->IsAiInCharge(CTeam::AiLineups))
    {
        team->AssistantMendLineup(manager);
        return;
    }
    // An open spot, or a player hurt since the lines were made: the computer
    // never sends an injured player out while a fit one is free.
    if (!team || (!team->HasIncompleteLines(false) && !team->HasIncompleteLines(true)))
        return;
    if (team->CheckRosterComposition())
        team->AutoLineup();
    else
        team->KiCheckRoster(manager);
}
