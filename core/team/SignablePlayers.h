#pragma once

#include <functional>

class CPlayer;
class CTeam;

// The players a club may be able to sign, in the order of the world's player
// list: every player without an organisation, and of the players under
// contract only those whom some rule of the club's league could let go to it
// (free movement or a transfer window from their league, a termination clause
// naming the club's league, a transfer agreement with the club). The rest
// could never pass the club's signing check, so a club that looks for players
// visits only these; whether it may sign each is still asked of the player as
// he stands at that moment.
namespace SignablePlayers
{
// Whether some rule could let the club sign him: false only for a player the
// club's signing check would refuse whatever his other circumstances.
bool MaySomeRuleLetGo(const CTeam& club, const CPlayer& player);

// Visits the players of the world, in its order, that MaySomeRuleLetGo lets through.
void ForEachCandidate(const CTeam& club, const std::function<void(CPlayer*)>& visit);
} // namespace SignablePlayers
