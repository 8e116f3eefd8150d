/*
 * Carries out one move in the draft room at a time: a pick, a pass or a change to a club's draft
 * list. The moves that use up a pick end in MovedOn, which concludes a draft that is through and
 * then reports the change. The list moves leave the clock alone and only report. Pick moves do
 * nothing without a draft, so no report goes out then.
 */
#include "core/transactions/DraftRoomMoves.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/world/WorldChange.h"

#include <QCoreApplication>

namespace DraftRoomMovesLocal
{
// The refusals keep the context the translations file them under.
struct DraftText
{
    Q_DECLARE_TR_FUNCTIONS(DraftScreen)
};

// The clock moved on: the draft closes once its last round is through.
void MovedOn(const DraftRoomMoves::Room& room)
{
    // m_bFinished keeps a draft already concluded from being concluded a second time by a later
    // move.
    if (room.draft->IsThrough() && !room.draft->m_bFinished)
        room.draft->Conclude(room.managerClub, room.league, room.manager);
    ReportWorldChange(WorldChange::Draft);
}
} // namespace DraftRoomMovesLocal

using namespace DraftRoomMovesLocal;

namespace DraftRoomMoves
{
bool ProtectedListFull(const CTeam& club)
{
    // Full means that not even one more player fits.
    return !club.HasProtectedListRoom(1);
}

QString Check(const Room& room, const CPlayer& player)
{
    // Without a draft the answer is empty, which reads as permission; Execute still refuses then.
    if (!room.draft)
        return QString();
    const CDraft::RoundPosition position = room.draft->GetRoundPosition();
    if (CDraft::FitsRoundPosition(position, &player))
        return QString();
    switch (position)
    {
    case CDraft::RoundPosition::Goalie:
        return DraftText::tr("Please select a Goalie!");
    case CDraft::RoundPosition::Defender:
        return DraftText::tr("Please select a Defender!");
    case CDraft::RoundPosition::Forward:
        return DraftText::tr("Please select a forward!");
    case CDraft::RoundPosition::Skater:
        return DraftText::tr("Please select a Skater!");
    case CDraft::RoundPosition::Any:
        break;
    }
    return QString();
}

bool Execute(const Room& room, CTeam& club, CPlayer& player)
{
    // The core checks again that the club is on the clock and the player is
    // still in the class.
    if (!room.draft || !club.MakeOwnDraftPick(room.draft, &player, room.league))
        return false;
    // Reached only after a successful pick, so a refused one neither closes nor reports anything.
    // NextPick is not called here, unlike in the other moves.
    MovedOn(room);
    return true;
}

void PassPick(const Room& room)
{
    if (!room.draft)
        return;
    room.draft->NextPick(false);
    MovedOn(room);
}

void PickFromList(const Room& room, CTeam* clockClub)
{
    if (!room.draft)
        return;
    if (clockClub)
        clockClub->DraftFromList(room.draft);
    // The clock moves on whether or not the list yielded a player.
    room.draft->NextPick(false);
    MovedOn(room);
}

void RunThroughForAbsentManager(const Room& room)
{
    if (!room.draft)
        return;
    const int own = room.managerClub ? room.managerClub->GetId() : -1;
    while (room.draft->IsRunningToday())
    {
        // An order entry without a club lets its pick pass.
        CTeam* clock = DATABASE::GetTeam(room.draft->GetClockOwner(room.league));
        // DraftFromList runs only for the manager's own club, and its success skips the computer's
        // pick. An exhausted list returns false, so the club falls through to KiMakeDraftPick like
        // the others.
        if (clock && !(clock->GetId() == own && clock->DraftFromList(room.draft)))
            clock->KiMakeDraftPick(room.draft->GetId());
        room.draft->NextPick(false);
    }
    MovedOn(room);
}

bool AddToList(CTeam& club, CPlayer& player)
{
    // Refusing duplicates lets RemoveFromList get by with taking out a single entry.
    if (club.IsOnDraftList(&player))
        return false;
    // New candidates go to the end, as the club's least preferred.
    club.m_lDraftList.append(&player);
    ReportWorldChange(WorldChange::Draft);
    return true;
}

bool RemoveFromList(CTeam& club, CPlayer& player)
{
    if (!club.m_lDraftList.removeOne(&player))
        return false;
    ReportWorldChange(WorldChange::Draft);
    return true;
}

void MoveInList(CTeam& club, CPlayer& player, int position)
{
    // Reported even if the order ends up the same, since no result is looked at here.
    club.MoveInDraftList(&player, position);
    ReportWorldChange(WorldChange::Draft);
}
} // namespace DraftRoomMoves
