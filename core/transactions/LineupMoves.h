#pragma once

#include "core/team/CTeam.h"

#include <QString>

class CPersonnel;

// A coach's work on his club's lines between games: a player put onto a slot
// of a unit, a slot or every slot emptied, the assistant's lines and the
// computer's set-up of the whole organisation. The lines page and the tests
// make them the same way: the refusal, the move and the message that tells
// what it did come from here. Lines changed are reported as
// WorldChange::Lines, a set-up of the organisation as WorldChange::Rosters.
namespace LineupMoves
{
enum class Kind
{
    Place,      // the player onto slot `slot` of the unit
    ClearSlot,  // slot `slot` of the unit emptied
    ClearLines, // every slot of every unit emptied
    AskAssistant,
    // The computer's set-up of the organisation and the lines, as the lines
    // page asks for it.
    SetupOrganisation,
    // The same as the roster page asks for it: the roster then kept within
    // its limits the computer's way, and the notices about the injury list
    // answered by the new set-up.
    SetupRosters,
};

struct Move
{
    Kind kind = Kind::Place;
    CTeam* club = nullptr;
    const CPersonnel* manager = nullptr; // the manager at the keys
    CTeam::LineUnit unit = CTeam::LinesForwards;
    int slot = 0;
    int player = -1;
};

// Whether the manager may change the club's lines: his own club, a club his
// club runs as its farm and, in a game of several managers, any club in
// commissioner mode.
bool MayEdit(const CTeam* club, const CPersonnel* manager);

// The text the page shows when the move is refused: "Not possible to assign a
// skater." for a skater onto a goalie slot, "No Assistant Coach available!"
// and "Not enough players to create lineup!" for the assistant's lines.
// Empty when it can be made, and for a move the page never offers (a club the
// manager may not edit, a slot the unit has not, a player who is not in the
// world), which Execute refuses without a word.
QString Check(const Move& m);

struct Outcome
{
    bool made = false;
    // What the page tells afterwards: "Not enough players dressed!" when the
    // assistant dressed anew and still has too few (his dressing stays, the
    // lines do not change); the list of players the set-up moved. Empty when
    // there is nothing to tell.
    QString message;
};

// The whole move; nothing changes when it is refused.
Outcome Execute(const Move& m);

// The club's lines shown to its manager answer the alert of a player hurt
// in the last days' games.
void ReadInjuryReport(CTeam& club);
} // namespace LineupMoves
