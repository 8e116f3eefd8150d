#pragma once

class CLeague;
class CPlayer;
class CTeam;

// The parts of a club's signing check that more than one way of asking it reads.
namespace SigningRules
{
// A free agent whose rights a club of an equal or stronger league holds, where
// that league closes its players to ours (-3), will not come: that league, or
// null when none bars him.
const CLeague* BarringLeague(const CPlayer* player, const CLeague* myLeague);

// Whether the club has a way to sign the player at all: as a free agent no
// league bars, from his contract under the leagues' transfer rules, or with
// an offer sheet. The first part of CTeam::is_signing_possible, which then
// asks the player himself (one who has yet to decide on another continent
// makes up his mind then); this part only reads, so a walk may ask it first
// of many players and leave the rest of the check to the few it lets by.
bool HasSigningPath(const CTeam& team, const CPlayer* player, bool allowOfferSheet);

// The rest of CTeam::is_signing_possible, for a player HasSigningPath lets
// by: whether he himself would come (a human manager who signs his own men
// asks him in talks instead). A player who has yet to decide on a club from
// another continent makes up his mind here, so it is asked last.
bool WouldCome(const CTeam& team, CPlayer* player);

// Whether a farm club leaves the player to the clubs of its first parent's
// league: that league stands above the farm club's own and he plays at least
// at its average level for his position. Signed by the farm club for itself,
// he would play out his best years below the league he is good enough for,
// and that league's depth would wear thin.
bool LeavesToParentLeague(const CTeam& farm, const CLeague& own, const CPlayer& player);
} // namespace SigningRules
