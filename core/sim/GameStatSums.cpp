#include "core/sim/GameStatSums.h"

#include "core/league/CGame.h"
#include "core/people/CPlayer.h"

namespace
{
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
    // The game's own log keeps every overtime as number 0; the engine's copy numbers them.
    return event.m_iPeriod == 4 && event.m_iOvertimeNumber <= kCountedOvertimes;
}

CSkaterGameEntry SumTeamSkaterLines(const CGame& game, int side)
{
    CSkaterGameEntry sum;
    const int team = SideTeam(game, side);
    if (team < 0)
        return sum;
    for (const CPlayer* player : game.m_lDressedPlayers)
        if (player && player->m_pGameSkaterEntry && player->GetTeamId() == team)
            sum.Add(*player->m_pGameSkaterEntry);
    return sum;
}

TeamGameSums GetTeamGameSums(const CGame& game, int side)
{
    TeamGameSums sums;
    const bool home = side == 0;
    sums.shots = game.CountShots(home);
    sums.goals = home ? game.GetHomeScore() : game.GetAwayScore();
    // A penalty of the home club is the visitors' power play; any other is the home club's.
    const int homeTeam = game.GetHomeTeamId();
    for (const CGameEvent& event : game.m_vEvents)
        if (CountsAsPowerPlay(event) && (event.m_iTeam == homeTeam) != home)
            ++sums.ppChances;
    const CSkaterGameEntry lines = SumTeamSkaterLines(game, side);
    sums.ppGoals = lines.m_iPowerPlayGoals;
    sums.pim = lines.m_iPenaltyMinutes;
    sums.hits = lines.m_iHits;
    sums.faceoffsWon = lines.m_iFaceoffsWon;
    sums.faceoffsTaken = lines.m_iFaceoffsTaken;
    sums.giveaways = lines.m_iGiveaways;
    sums.takeaways = lines.m_iTakeaways;
    return sums;
}
