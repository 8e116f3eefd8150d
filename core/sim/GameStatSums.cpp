#include "core/sim/GameStatSums.h"

#include "core/league/CGame.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/PlayerGameLines.h"

TeamGameSums GetTeamGameSums(const CGame& game, int side)
{
    TeamGameSums sums;
    const int team = side == 0 ? game.GetHomeTeamId() : game.GetAwayTeamId();
    for (const CGameEvent& e : game.m_vEvents)
    {
        // The shootout decides the game but is no part of its play.
        if (e.m_iPeriod < 1 || e.m_iPeriod > 4)
            continue;
        const bool own = e.m_iTeam == team;
        if (own && (e.m_iKind == CGameEvent::ShotOnGoal || e.m_iKind == CGameEvent::Goal))
            ++sums.shots;
        if (own && e.m_iKind == CGameEvent::Goal)
        {
            ++sums.goals;
            if (e.m_iDetail == 2)
                ++sums.ppGoals;
        }
        // A penalty of the other club puts this one on the power play.
        if (!own && e.m_iKind == CGameEvent::Penalty)
            ++sums.ppChances;
    }
    const int league = game.m_iCompetitionId >= 0 ? -1 : game.m_iLeagueId;
    for (const CPlayer* player : game.m_lDressedPlayers)
    {
        if (!player)
            continue;
        // A goaltender's minutes stand in his goaltending line.
        if (player->GetBestPosition() == CPlayer::PosGoalie)
        {
            if (const CGoalieGameEntry* line = PlayerGameLines::FindGoalieLine(
                    *player, league, game.m_iCompetitionId, game.m_iGameNumber);
                line && line->m_iTeamId == team)
                sums.pim += line->m_iPenaltyMinutes;
            continue;
        }
        if (const CSkaterGameEntry* line =
                PlayerGameLines::FindSkaterLine(*player, league, game.m_iCompetitionId, game.m_iGameNumber);
            line && line->m_iTeamId == team)
        {
            sums.pim += line->m_iPenaltyMinutes;
            sums.hits += line->m_iHits;
            sums.faceoffsWon += line->m_iFaceoffsWon;
            sums.faceoffsTaken += line->m_iFaceoffsTaken;
            sums.giveaways += line->m_iGiveaways;
            sums.takeaways += line->m_iTakeaways;
        }
    }
    return sums;
}
