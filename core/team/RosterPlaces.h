#pragma once
// The places a club's active roster still has free: the size its league's
// rules allow less the goalies, defencemen and forwards the roster holds now
// (as its last count of them found).
class CTeam;

namespace RosterPlaces
{
int Open(const CTeam& team);
} // namespace RosterPlaces
