#pragma once

class CLeague;
class CPlayer;

// The waiver wire's outcomes: the daily countdown, the claim by the
// best-placed club, the release or clearance when nobody claims the player,
// and the hand-over to the next claimant. A player goes on the wire through
// CLeague::MoveOnWaiver.
namespace LeagueWaivers
{
// The day's countdown: every entry loses a day, then those at 0 are resolved.
void CountDownWaivers(CLeague& league);
// Ends the player's waiver period: the claiming club placed highest in the
// standings gets him; unclaimed he is released or goes where his club sent
// him. His entry is freed.
void ResolveWaiver(CLeague& league, int playerId);
// A player won by the active manager's club goes to the next claimant
// placed highest; its id, or -1 when no other club claims him.
int AwardToNextClaimant(CPlayer* player);
} // namespace LeagueWaivers
