#pragma once

class CLeague;
class CPlayer;
class CTeam;

// Whether the player's potential as the club sees it
// (CPlayer::GetPotentialAsSeenBy) lies above, or below, `bound`. The clubs
// that look over the open players and their prospects ask it of hundreds of
// them a day, and for most the answer stands whatever their age: the age is
// reckoned only where it decides.
bool PotentialSeenAbove(const CPlayer& player, const CTeam* team, const CLeague* league, double bound);
bool PotentialSeenBelow(const CPlayer& player, const CTeam* team, const CLeague* league, double bound);
