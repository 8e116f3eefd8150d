#pragma once

#include "core/transactions/DraftRoomMoves.h"

#include <functional>

class CPersonnel;
class CTeam;

// The draft room's run of the other clubs' picks while the manager watches:
// one pick at a time, up to his own turn or through to the draft's close.
// The computer's picks are the computer manager's (CTeam::KiMakeDraftPick);
// each run is reported once as WorldChange::Draft when it stops.
namespace DraftRoomRun
{
// What stops a run before the manager's turn or the day's draft is through
// (the room's question about an expansion's protected list); none: nothing.
using Stop = std::function<bool()>;

// The club on the clock picks as the computer would and the clock moves on;
// the draft closes after its last pick. An order entry without a club lets
// its pick pass.
void ComputerPick(const DraftRoomMoves::Room& room);

// The computer picks for every club until the manager's club is on the
// clock, the stop says so or today's draft is through; then the draft closes
// when it is through.
void RunToManagersTurn(const DraftRoomMoves::Room& room, const Stop& stop);

// One round of the run to the draft's end: the computer picks for every club
// of the round, the manager's club too unless he lets his picks pass. False
// when the stop said so (the round is not through).
bool RunRound(const DraftRoomMoves::Room& room, bool managerPasses, const Stop& stop);

// A draft the room opens before its first pick: no club has lost a player to
// it yet. Nothing for a draft under way.
void OpenRoom(const CDraft* draft);

// The draft closes once it is through, and the run is reported.
void Close(const DraftRoomMoves::Room& room);

// The club on the clock empties its draft list.
bool ClearList(CTeam* club);

// The trade offers between clubs of the draft's league answered during the
// draft: those the manager's club made and the partner has agreed to, and
// those between two other clubs still open.
void AnswerTradeOffers(int leagueId, const CTeam* managerClub, const CPersonnel* manager);
} // namespace DraftRoomRun
