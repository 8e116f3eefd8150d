#include "core/development/ScoutReports.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/team/TeamTotals.h"

#include <utility>

// After the final horn the game's results become lasting records: the goalies'
// decisions and shutouts, the game-winning goal, the three stars, and for
// every dressed player his scouting, the wear of the game, his books and what
// he learned from it, and his numbers in his club's statistics.

namespace CSimAfterGameLocal
{
int AfterGameSide(const CPlayer* p)
{
    return p->m_Game.m_bGameHome ? CGameInPlay::Home : CGameInPlay::Away;
}

// Seconds in net of the side's other goalies: a goalie who shared the net has
// no shutout.
int OtherGoaliesSecondsInNet(const CGame& game, int side, const CPlayer* goalie)
{
    int seconds = 0;
    for (const CPlayer* p : game.m_lDressedPlayers)
        if (p && !p->IsSkater() && p->m_pGameGoalieEntry && AfterGameSide(p) == side &&
            p->GetId() != goalie->GetId())
            seconds += p->m_pGameGoalieEntry->m_iTimeOnIce;
    return seconds;
}

bool IsDressedGoalieOf(const CGame& game, int side, const CPlayer* goalie)
{
    for (const CPlayer* p : game.m_lDressedPlayers)
        if (p && p->GetId() == goalie->GetId())
            return AfterGameSide(p) == side;
    return false;
}

// A skater's line goes into his club's statistics of the game's season or
// competition; his power-play and short-handed goals count against the other
// club as well.
void BookSkaterTotals(CTeam* club, CTeam* opponent, const CGame& game, const CSkaterGameEntry& line)
{
    if (CStandingRecord* record = club ? TeamTotals::RecordOfGame(*club, game) : nullptr)
        TeamTotals::AddSkaterGame(*record, line);
    if (CStandingRecord* record = opponent ? TeamTotals::RecordOfGame(*opponent, game) : nullptr)
        TeamTotals::AddSpecialTeamsGoalsAgainst(*record, line);
}

void BookGoalieTotals(CTeam* club, const CGame& game, const CGoalieGameEntry& line)
{
    if (CStandingRecord* record = club ? TeamTotals::RecordOfGame(*club, game) : nullptr)
        TeamTotals::AddGoalieGame(*record, line);
}

void CreditGoalieDecision(CGameInPlay& g, CPlayer* goalie, uint16_t CGoalieGameEntry::*counter)
{
    g.goalieEvent = CGoalieGameEntry();
    g.goalieEvent.*counter = 1;
    goalie->AddGameToGoalieStats(g.goalieEvent, g.game);
}
} // namespace CSimAfterGameLocal

using namespace CSimAfterGameLocal;

void CSim::ApplyGameDevelopment()
{
    CGameInPlay& g = m_Play;
    CGame* game = g.game;
    if (!game)
        return;
    const std::pair<int, uint16_t CGoalieGameEntry::*> decisions[] = {
        {CGameInPlay::RecordWinner, &CGoalieGameEntry::m_iWins},
        {CGameInPlay::RecordLoser, &CGoalieGameEntry::m_iLosses},
        {CGameInPlay::RecordLateLoser, &CGoalieGameEntry::m_iOvertimeLosses},
        {CGameInPlay::RecordHomeLevel, &CGoalieGameEntry::m_iOvertimeLosses},
        {CGameInPlay::RecordAwayLevel, &CGoalieGameEntry::m_iOvertimeLosses}};
    for (const auto& [record, counter] : decisions)
        if (CPlayer* goalie = g.goaliesOfRecord[record])
            CreditGoalieDecision(g, goalie, counter);

    if (g.decidingScorer)
    {
        g.eventState = CSkaterGameEntry();
        g.eventState.m_iGameWinningGoals = 1;
        g.decidingScorer->AddGameToSkaterStats(g.eventState, game);
    }
    if (CPlayer* tying = FindGameTyingScorer(); tying && tying->IsSkater())
    {
        g.eventState = CSkaterGameEntry();
        g.eventState.m_iGameTyingGoals = 1;
        tying->AddGameToSkaterStats(g.eventState, game);
    }

    // A shutout belongs to the side's goalie who kept the net alone, or to the
    // one on the bench for an extra attacker at the end.
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        const int against = side == CGameInPlay::Home ? game->GetAwayScore() : game->GetHomeScore();
        if (against != 0)
            continue;
        const int slot = side == CGameInPlay::Home ? CGameInPlay::HomeGoalie : CGameInPlay::AwayGoalie;
        if (!g.goalies[slot])
            g.goalies[slot] = g.pulledGoalieHolder;
        CPlayer* goalie = g.goalies[slot];
        if (goalie && IsDressedGoalieOf(*game, side, goalie) &&
            OtherGoaliesSecondsInNet(*game, side, goalie) == 0)
            CreditGoalieDecision(g, goalie, &CGoalieGameEntry::m_iShutouts);
    }
    // A goalie beaten only in the shootout kept a clean sheet in play; one beaten
    // by an overtime goal did not.
    if (CPlayer* loser = g.goaliesOfRecord[CGameInPlay::RecordLateLoser];
        loser && (game->GetHomeScore() == 1 || game->GetAwayScore() == 1))
    {
        int side = CGameInPlay::Home;
        for (const CPlayer* p : game->m_lDressedPlayers)
            if (p && p->GetId() == loser->GetId())
            {
                side = AfterGameSide(p);
                break;
            }
        const int against = side == CGameInPlay::Home ? game->GetAwayScore() : game->GetHomeScore();
        const bool clean = loser->m_pGameGoalieEntry && loser->m_pGameGoalieEntry->m_iGoalsAgainst == 0;
        if (against == 1 && clean && OtherGoaliesSecondsInNet(*game, side, loser) == 0)
            CreditGoalieDecision(g, loser, &CGoalieGameEntry::m_iShutouts);
    }

    if (game->m_iFirstStar == -1)
        SelectThreeStars();

    // The coaches the players learn from: goalies, defence, forwards, by side.
    const CPersonnel* coach[2][3] = {};
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
        if (const CTeam* team = g.TeamOf(side))
            for (int kind = 0; kind < 3; ++kind)
                coach[side][kind] = team->GetBestStaffByRating(kind);

    for (CPlayer* player : game->m_lDressedPlayers)
    {
        if (!player)
            continue;
        const int side = AfterGameSide(player);
        ScoutReports::ScoutGamePlayers(g.homeTeam, g.awayTeam, {player});
        if (player->m_pGameSkaterEntry)
        {
            player->ApplyGameFatigue();
            // The game counts as played in his season line even when nothing
            // happened to him in it.
            g.eventState = CSkaterGameEntry();
            player->AddGameToSkaterStats(g.eventState, game);
            if (player->IsDefenceman())
                player->DevelopFromGame(coach[side][1], -1, -1, nullptr);
            else if (player->IsForward())
                player->DevelopFromGame(coach[side][2], -1, -1, nullptr);
            BookSkaterTotals(g.TeamOf(side), g.TeamOf(1 - side), *game, *player->m_pGameSkaterEntry);
        }
        if (player->m_pGameGoalieEntry)
        {
            g.goalieEvent = CGoalieGameEntry();
            player->AddGameToGoalieStats(g.goalieEvent, game);
            player->DevelopFromGame(coach[side][0], -1, -1, nullptr);
            BookGoalieTotals(g.TeamOf(side), *game, *player->m_pGameGoalieEntry);
            player->LowerGoalieFitness(player->m_pGameGoalieEntry->m_iTimeOnIce);
        }
        player->m_pGameSkaterEntry = nullptr;
        player->m_pGameSkaterLine = nullptr;
        player->m_pGameGoalieEntry = nullptr;
        player->m_pGameGoalieLine = nullptr;
        player->m_Game = CGameDayCopy();
    }

    g.penaltyQueues[CGameInPlay::Home].clear();
    g.penaltyQueues[CGameInPlay::Away].clear();
}
