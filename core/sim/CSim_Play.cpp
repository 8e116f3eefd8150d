#include "core/sim/CSim.h"

// The play of the puck, the lines of the game and the in-game coach. The game
// flow calls them at the moments they are due; what they do with the play is
// built here as the match engine's play grows.

void CSim::RunPlayStep(QStringList& lines)
{
    Q_UNUSED(lines);
    CGameInPlay& g = m_Play;
    g.puckSideBeforeStep = g.puckSide;
    g.zoneBeforeStep = g.zone;
    // Both sides take their places for the puck's zone, the home side first.
    PlaceTeamOnZoneMap(CGameInPlay::Home, g.puckSide == CGameInPlay::Home, g.zone);
    PlaceTeamOnZoneMap(CGameInPlay::Away, g.puckSide == CGameInPlay::Away, g.zone);
    if (g.loosePuck)
        return;
    for (int f = CGameInPlay::CheckGiveaway; f < CGameInPlay::TacticRealCount; ++f)
        g.tacticReals[f] = 1.0;
    ComputeTacticFactors(true);
    ComputeTacticFactors(false);
    RebuildPickLists();
    // Until the actions have their handlers the step only decides what comes
    // next; the clock runs on the seconds the last step took.
    g.defender = g.puckCarrier ? PickMatchedDefender(g.puckSide) : nullptr;
    g.currentAction = g.puckCarrier && g.defender ? ChooseAction(g.puckSide, g.puckCarrier, g.defender) : 6;
}
