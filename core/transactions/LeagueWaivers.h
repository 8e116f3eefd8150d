#pragma once

class CLeague;
class CPersonnel;
class CPlayer;

// The waiver wire's outcomes: the daily countdown, the claim by the
// best-placed club, the release or clearance when nobody claims the player,
// and the hand-over to the next claimant. A player goes on the wire through
// CLeague::MoveOnWaiver. `manager` is the human manager at the keys (null for
// none): a club he runs with his own roster moves decides for itself.
namespace LeagueWaivers
{
// The day's countdown: every entry loses a day, then those at 0 are resolved.
void CountDownWaivers(CLeague& league, const CPersonnel* manager);
// Ends the player's waiver period: the claiming club placed highest in the
// standings gets him; unclaimed he is released or goes where his club sent
// him. His entry is freed.
void ResolveWaiver(CLeague& league, int playerId, const CPersonnel* manager);
// A player won by the active manager's club goes to the next claimant
// placed highest; its id, or -1 when no other club claims him.
int AwardToNextClaimant(CPlayer* player, const CPersonnel* manager);
} // namespace LeagueWaivers
