#pragma once

class CPlayer;

// Changes the editor makes to a player by hand, outside the game's own rules
// for moves and ratings.
namespace PlayerEdits
{
// Leaves him exactly one natural position (rating 20) after his ratings were
// set by hand: a natural goalie plays no skater position (0); of several
// natural skater positions the first (LD, RD, LW, C, RW) stays and the others
// drop to 19; without any, his best rating (the first of equal ones, G first)
// becomes natural. His position code follows (CPlayer_Positions.cpp).
void SettleNaturalPosition(CPlayer& player);
// He is moved to another club by hand: his current team and his organisation
// let go of him as their player: lines, captaincy, the clubs' notices about
// him, the protected list, the release decisions, the league's waiver wire
// and trading block; he is no longer dressed and his roster status is 0. His
// team references stay for the caller to set (CPlayer_Release.cpp).
void LeaveClubLinks(CPlayer& player);
} // namespace PlayerEdits
