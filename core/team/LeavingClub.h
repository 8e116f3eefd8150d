#pragma once
// A player who no longer plays for a club leaves its shootout order: the
// lineup page showed a man traded, sent down, released or out of contract
// among its shooters into the next season. The other lines he leaves by
// CTeam::RemoveFromLines, which keeps the shootout order for moves within
// the club.
class CTeam;

namespace LeavingClub
{
void LeaveShootoutOrder(CTeam& club, int player);
// Every line of the club, the shootout order too.
void LeaveLines(CTeam& club, int player);
} // namespace LeavingClub
