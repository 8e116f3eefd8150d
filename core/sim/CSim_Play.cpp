#include "core/sim/CSim.h"

// The play of the puck, the lines of the game and the in-game coach. The game
// flow calls them at the moments they are due; what they do with the play is
// built here as the match engine's play grows.

void CSim::RunPlayStep(QStringList& lines)
{
    Q_UNUSED(lines);
    // Until the play has its actions, a step of play only keeps the frame the
    // next faceoff and the shot chart read; the clock runs on the seconds the
    // last step took.
    m_Play.puckSideBeforeStep = m_Play.puckSide;
    m_Play.zoneBeforeStep = m_Play.zone;
}

void CSim::RebuildConfiguredUnits(CTeam* team)
{
    Q_UNUSED(team);
}

void CSim::ChooseTacticTemplateByScore(CTeam* team)
{
    Q_UNUSED(team);
}
