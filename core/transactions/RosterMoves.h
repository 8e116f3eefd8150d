#pragma once

#include <QString>

class CLeague;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;

// A manager's moves of one player between his club's roster, its injury and
// reserve lists, its affiliates and the waiver wire. The roster dialog, the
// computer manager and the tests make them the same way: each move changes
// every record it touches and writes its transaction.
namespace RosterMoves
{
// The records of one move; any of them may be missing where the move does not
// read it.
struct Move
{
    CPlayer* player = nullptr;   // the player moved
    CTeam* playerTeam = nullptr; // the club he plays for
    CPersonnel* manager = nullptr;
    CTeam* club = nullptr;     // the manager's club
    CLeague* league = nullptr; // its league
    CRules* rules = nullptr;   // its rules
    CTeam* target = nullptr;   // the club he goes to

    // The records as the manager's move on the player names them: his club,
    // its league and rules, and the club the move sends the player to.
    static Move Of(CPlayer* player, CPersonnel* manager, int targetTeam);
};

// A player changes club: out of the lines of the club he leaves, a free jersey
// number, undressed, and known to the new club's scouts.
void ChangeClub(CPlayer& player, CTeam* to);

// Back onto the active roster from the injury or the reserve list; the man
// called up in his place goes back to the first affiliate (else the second,
// else the reserve list).
void Activate(const Move& m);
// Onto the injury list; a long injury under a cap gives relief for the part of
// his cap hit the club has no room for.
void ToInjuryList(const Move& m);
// Sent down to an affiliate, called up from one, or moved within the
// organisation: to m.target.
void MoveToClub(const Move& m);
// Up from an affiliate in place of the injured, until one of them returns.
void EmergencyCallUp(const Move& m);
void ToReserveList(const Move& m);
// Back from the waiver wire to the club that placed him there.
void TakeBackFromWaivers(const Move& m);

// Onto the waiver wire, placed there by the club `waiverTeam`.
void PlaceOnWaivers(const Move& m, int waiverTeam);

// Why the player cannot be released now; empty when he can.
QString ReleaseRefusal(const Move& m);
enum class Released
{
    Refused,
    OnWaivers, // unconditional waivers first, where the rules have them
    Released,  // released, his club paying what it owes him
};
// The release the roster page offers: refused outside the off-season unless
// the rules allow buyouts in the season.
Released Release(const Move& m);

// A player let go from a club that holds more men than its league now allows
// (the release page a morning stop opens after the league's limits were
// tightened): no compensation is owed, as when the league lets the surplus go.
// The manager may let go the men of his own club, a commissioner those of
// any club, and only a man under contract with that club.
enum class OverLimitRefusal
{
    None,
    NotHisClub,
    NotOfTheClub,
};
OverLimitRefusal OverLimitReleaseRefusal(const CPersonnel* manager, const CTeam& club, const CPlayer& player);
// The release; false (nothing changed) when refused.
bool ReleaseOverLimit(const CPersonnel* manager, CTeam& club, CPlayer& player);
} // namespace RosterMoves
