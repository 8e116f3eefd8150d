/*
 * Picks between shooting and deking on a breakaway: each option totals a random draw, two of the
 * shooter's ratings and one of the goalie's, and the higher total wins.
 */
#include "core/database/CRandom.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"

namespace CSimBreakawayLocal
{
// An empty net has no ratings to beat.
int GoalieValue(const CPlayer* goalie, int attribute)
{
    return goalie ? goalie->GetGameAttribute(attribute) : 0;
}
} // namespace CSimBreakawayLocal

using namespace CSimBreakawayLocal;

bool CSim::ChooseBreakawayShot(const CPlayer* shooter, const CPlayer* goalie)
{
    // Both draws precede the null check, so a call without a shooter still advances the shared
    // generator by two.
    const double dekeDraw = g_Random.NextRealUpTo(20);
    const double shotDraw = g_Random.NextRealUpTo(20);
    if (!shooter)
        return true;
    const int deke = static_cast<int>(dekeDraw + 1 + shooter->GetGameAttribute(CPlayer::AttrAgility) +
                                      shooter->GetGameAttribute(CPlayer::AttrPuckhandling) +
                                      GoalieValue(goalie, CPlayer::AttrGPositioning));
    const int shot = static_cast<int>(
        shotDraw + 1 + shooter->GetGameAttribute(CPlayer::AttrShootingAccuracy) +
        shooter->GetGameAttribute(CPlayer::AttrShootingRange) + GoalieValue(goalie, CPlayer::AttrReflexes));
    // Totals are cut to whole numbers and a tie means a deke: 45.2 against 45.9 returns false.
    return deke < shot;
}
