#pragma once

#include <QString>

class CDraft;
class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;

// A manager's moves in the draft room: his own pick, a pick passed or taken
// from the club's draft list, and the draft list itself. The draft page and
// the tests make them the same way; each move made is reported as
// WorldChange::Draft. The computer's picks stay with the computer manager
// (CTeam::KiMakeDraftPick).
namespace DraftRoomMoves
{
// The draft as the room runs it: its league, the manager and his club, for
// the draft's close once the last pick is made.
struct Room
{
    CDraft* draft = nullptr;
    const CLeague* league = nullptr;
    const CTeam* managerClub = nullptr;
    const CPersonnel* manager = nullptr;
};

// An expansion club picks into its protected list: with no room left there
// the roster question asks first (the pick is not made).
bool ProtectedListFull(const CTeam& club);

// Why the club may not pick the player in this round: "Please select a
// Goalie!", "Please select a Defender!", "Please select a forward!" or
// "Please select a Skater!" when the round is for one group and he is not of
// it. Empty when he may be picked.
QString Check(const Room& room, const CPlayer& player);

// The club on the clock picks the player (signed straight away in an initial
// draft, taken from his club in an expansion draft, his rights otherwise),
// the clock moves on and the draft closes after its last pick. False, with
// nothing changed, when the club is not on the clock or the player is no
// longer in the class (a stale answer to the question).
bool Execute(const Room& room, CTeam& club, CPlayer& player);

// The club on the clock lets its pick pass.
void PassPick(const Room& room);
// The club on the clock picks the first of its draft list still in the class
// (none left: the pick passes).
void PickFromList(const Room& room, CTeam* clockClub);

// The draft held through to its close today for a manager who is not in the
// room (a run of days without the window): his club picks the first of its
// draft list still in the class, and when none is left as the computer
// manager would; every other club as the room's Continue has it.
void RunThroughForAbsentManager(const Room& room);

// The club's draft list, in the order the club prefers its candidates.
bool AddToList(CTeam& club, CPlayer& player);
bool RemoveFromList(CTeam& club, CPlayer& player);
void MoveInList(CTeam& club, CPlayer& player, int position);
} // namespace DraftRoomMoves
