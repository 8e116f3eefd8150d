#include "core/sim/GameStatSums.h"

#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerGameLines.h"

namespace
{
// A goal event's detail for a goal scored on the power play.
constexpr int kPowerPlayGoal = 2;
// Overtime periods beyond this many give no power play.
constexpr int kCountedOvertimes = 5;

int SideTeam(const CGame& game, int side)
{
    return side == 0 ? game.GetHomeTeamId() : game.GetAwayTeamId();
}
} // namespace

bool CountsAsPowerPlay(const CGameEvent& event)
{
    if (event.m_iKind != CGameEvent::Penalty)
        return false;
    if (event.m_iPeriod >= 1 && event.m_iPeriod <= 3)
        return true;
    // Overtimes are numbered from 1; games stored before kept every one as 0.
    return event.m_iPeriod == 4 && event.m_iOvertimeNumber <= kCountedOvertimes;
}

int CountPowerPlays(const CGame& game, int side)
{
    const int opponent = SideTeam(game, 1 - side);
    if (opponent < 0)
        return 0;
    int kept = 0, listed = 0;
    bool marked = false;
    for (const CGameEvent& event : game.m_vEvents)
    {
        if (event.m_iKind != CGameEvent::Penalty || event.m_iTeam != opponent)
            continue;
        if (event.m_iX == kPenaltyKeepsPowerPlays)
        {
            marked = true;
            kept += event.m_iY;
        }
        listed += CountsAsPowerPlay(event);
    }
    return marked ? kept : listed;
}

bool CreditPowerPlay(CGame& game, int team)
{
    const int opponent = team == game.GetHomeTeamId() ? game.GetAwayTeamId() : game.GetHomeTeamId();
    for (qsizetype i = game.m_vEvents.size() - 1; i >= 0; --i)
    {
        CGameEvent& event = game.m_vEvents[i];
        if (event.m_iKind == CGameEvent::Penalty && event.m_iTeam == opponent &&
            event.m_iX == kPenaltyKeepsPowerPlays)
        {
            ++event.m_iY;
            return true;
        }
    }
    return false;
}

namespace
{
int LeagueOfLines(const CGame& game)
{
    return game.m_iCompetitionId >= 0 ? -1 : game.m_iLeagueId;
}
} // namespace

CSkaterGameEntry SumTeamSkaterLines(const CGame& game, int side)
{
    CSkaterGameEntry sum;
    const int team = SideTeam(game, side);
    if (team < 0)
        return sum;
    for (const CPlayer* player : game.m_lDressedPlayers)
    {
        if (!player)
            continue;
        // While the game runs its lines are the players' in-game ones; once it
        // is over they are the lines the game left in the players' records.
        if (player->m_pGameSkaterEntry)
        {
            if (player->GetTeamId() == team)
                sum.Add(*player->m_pGameSkaterEntry);
        }
        else if (const CSkaterGameEntry* line = PlayerGameLines::FindSkaterLine(
                     *player, LeagueOfLines(game), game.m_iCompetitionId, game.m_iGameNumber);
                 line && line->m_iTeamId == team)
            sum.Add(*line);
    }
    return sum;
}

namespace
{
// Goaltenders' penalty minutes stand in their own lines.
int GoaliePenaltyMinutes(const CGame& game, int team)
{
    int minutes = 0;
    for (const CPlayer* player : game.m_lDressedPlayers)
    {
        if (!player)
            continue;
        if (player->m_pGameGoalieEntry)
        {
            if (player->GetTeamId() == team)
                minutes += player->m_pGameGoalieEntry->m_iPenaltyMinutes;
        }
        else if (const CGoalieGameEntry* line = PlayerGameLines::FindGoalieLine(
                     *player, LeagueOfLines(game), game.m_iCompetitionId, game.m_iGameNumber);
                 line && line->m_iTeamId == team)
            minutes += line->m_iPenaltyMinutes;
    }
    return minutes;
}
} // namespace

TeamGameSums GetTeamGameSums(const CGame& game, int side)
{
    TeamGameSums sums;
    // Shots and goals are the events of play; the shootout's attempts are not
    // shots, and its winner adds one to the score but is nobody's goal.
    const int team = SideTeam(game, side);
    for (const CGameEvent& event : game.m_vEvents)
    {
        if (event.m_iTeam != team || event.m_iPeriod < 1 || event.m_iPeriod > 4)
            continue;
        if (event.m_iKind == CGameEvent::ShotOnGoal || event.m_iKind == CGameEvent::Goal)
            ++sums.shots;
        if (event.m_iKind == CGameEvent::Goal)
        {
            ++sums.goals;
            if (event.m_iDetail == kPowerPlayGoal)
                ++sums.ppGoals;
        }
    }
    sums.ppChances = CountPowerPlays(game, side);
    const CSkaterGameEntry lines = SumTeamSkaterLines(game, side);
    sums.pim = lines.m_iPenaltyMinutes + GoaliePenaltyMinutes(game, team);
    sums.hits = lines.m_iHits;
    sums.faceoffsWon = lines.m_iFaceoffsWon;
    sums.faceoffsTaken = lines.m_iFaceoffsTaken;
    sums.giveaways = lines.m_iGiveaways;
    sums.takeaways = lines.m_iTakeaways;
    return sums;
}
