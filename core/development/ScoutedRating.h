#pragma once

#include <QString>

class CPlayer;
class CTeam;

// A rating rounded to the half point with the letter that tells how well the
// club's scouts know the player: a to d by the level of the club's report on
// him, e for none. Without a club or a player, the bare value.
QString ScoutedRatingText(double rating, const CPlayer* player, const CTeam* club);
