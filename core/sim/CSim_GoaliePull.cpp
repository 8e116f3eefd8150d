// The trailing side's goalie pull late in the game: when the coach decides
// on it, when it goes ahead, and the lines that tell the crowd once it does
// and once the goalie is back.

#include "core/league/CGame.h"
#include "core/sim/CSim.h"
#include "core/sim/RinkZones.h"
#include "core/team/CTeam.h"

#include <cstdlib>

void CSim::PullOrReturnGoalieAnew(bool goalieReturns, QStringList& lines)
{
    CGameInPlay& g = m_Play;
    const auto nickname = [&](int side)
    {
        const CTeam* team = g.TeamOf(side);
        return team ? team->GetNickname() : QString();
    };
    // A pending pull goes ahead only while the side still has the puck, and
    // not with the clock run out: the period ends before anybody could use him.
    for (int side : {CGameInPlay::Home, CGameInPlay::Away})
    {
        if (!g.pullPending[side])
            continue;
        g.pullPending[side] = false;
        if (g.puckSide == side && g.GoalieOnIce(side) && g.gameClock > 0)
        {
            g.extraAttacker[side] = true;
            g.goaliePulled[side] = true;
            g.pulledGoalieHolder = g.GoalieOnIce(side);
            InsertExtraAttacker(side);
            lines << QStringLiteral("**") + tr("The %1 pull their goalie for an extra attacker!").arg(nickname(side));
        }
        break;
    }
    DecideGoaliePull();
    if (goalieReturns)
    {
        for (int side : {CGameInPlay::Home, CGameInPlay::Away})
            if (g.goaliePulled[side])
            {
                g.goaliePulled[side] = false;
                lines << QStringLiteral("**") + tr("The %1 goalie is back in the net.").arg(nickname(side));
                break;
            }
        g.pulledGoalieHolder = nullptr;
    }
}

void CSim::DecideGoaliePull()
{
    CGameInPlay& g = m_Play;
    if (g.period != 2 || (g.extraAttacker[CGameInPlay::Home] && g.extraAttacker[CGameInPlay::Away]))
        return;
    const int diff = g.game->GetHomeScore() - g.game->GetAwayScore();
    if (diff == 0)
        return;
    const int trailing = diff < 0 ? CGameInPlay::Home : CGameInPlay::Away;
    if (g.extraAttacker[trailing])
        return;
    // Three goals down nobody pulls; the attack must be in the other half. A
    // side a man short keeps its goalie: the next faceoff would bring him
    // back, and he would go out and come back at every draw of the penalty.
    const int behind = std::abs(diff);
    if (behind > 2 || g.puckSide != trailing || !RinkZones::FromRow(g.zone, 5) || g.ShortHanded(trailing))
        return;
    if (g.gameClock <= g.pullTimes[trailing][behind - 1])
        g.pullPending[trailing] = true;
}
