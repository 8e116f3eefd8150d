#pragma once

#include <QString>

class CPersonnel;
class CPlayer;
class CTeam;

// A manager's claim on a player of the waiver wire, and its withdrawal. A
// club holds up to ten claims; the wire awards them on the player's clearing
// day (LeagueWaivers). The home page, the league's rosters and the tests make
// the claim the same way; a claim made or withdrawn is reported as
// WorldChange::Rosters.
namespace WaiverClaims
{
struct Claim
{
    CTeam* club = nullptr; // the manager's club
    CPlayer* player = nullptr;

    // The claim of the manager's club on the player; the club is missing
    // when the manager has none.
    static Claim Of(const CPersonnel* manager, int player);
};

// The club holds a claim on him.
bool Holds(const Claim& c);

// "You can't claim more players off waivers at once." when every claim slot
// of the club holds another player; empty when the claim can be made (a claim
// held already is made again without change).
QString Check(const Claim& c);

// The claim recorded in the club's first free slot; false when it is refused
// or its records are missing, and then nothing changed.
bool Execute(const Claim& c);

// The claim given up; false when the club held none.
bool Withdraw(const Claim& c);
} // namespace WaiverClaims
