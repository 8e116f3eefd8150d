/*
 * Decides whether a release goes through waivers, and moves a player from his club's lines to the
 * league's wire.
 */
#include "core/team/WaiverPlacement.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

bool WaiverPlacement::ReleaseGoesOnWaivers(const CRules& rules)
{
    return rules.m_bUnconditionalWaivers && rules.HasWaivers() && rules.GetWaiverCounter() > 0;
}

void WaiverPlacement::Place(CPlayer& player, CTeam* playsFor, CLeague& league, const CRules& rules, int waiverTeam)
{
    if (playsFor)
        playsFor->RemoveFromLines(player.GetId());
    league.MoveOnWaiver(player.GetId(), rules.GetWaiverCounter());
    // Kept on the player himself, since the wire is given only his id and the days.
    player.m_iWaiverTeamId = waiverTeam;
}
