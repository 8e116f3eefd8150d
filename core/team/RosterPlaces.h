#pragma once
// The places a club's active roster still has free: the size its league's
// rules allow less the goalies, defencemen and forwards the roster holds now
// (as its last count of them found). A free place is not a place earned: a
// skater takes one only when his group is short of what the league asks a
// club to carry, or when the club sees him better than the weakest of his
// group already up. A boy below that plays his hockey on the farm, where he
// gets the ice he grows with, and the club calls up a man who would play.
#include <QList>

class CPlayer;
class CTeam;

namespace RosterPlaces
{
int Open(const CTeam& team);
// A player's group by his best position (his listed one if his table rates
// none): 0 goalies, 1 defencemen, 2 forwards, as the league's least roster
// counts them.
int GroupOf(const CPlayer& p);
// roster: the players on the club's active roster now, of every group.
bool Earns(const CTeam& team, const CPlayer& player, const QList<CPlayer*>& roster);
} // namespace RosterPlaces
