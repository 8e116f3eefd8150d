/*
 * Runs the draft by computer picks, singly, by the round or up to the manager's turn, and answers
 * trade offers in between. Pick makes one choice and moves the clock but neither closes nor
 * reports. ComputerPick and RunToManagersTurn finish with Close for that, while RunRound leaves
 * the call to its caller.
 */
#include "core/transactions/DraftRoomRun.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/team/CTeam.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "core/world/WorldChange.h"

namespace DraftRoomRunLocal
{
// Needs a draft: the public functions test for null before they come here.
int ClockClub(const DraftRoomMoves::Room& room)
{
    return room.draft->GetClockOwner(room.league);
}

bool ManagersTurn(const DraftRoomMoves::Room& room)
{
    return room.managerClub && ClockClub(room) == room.managerClub->GetId();
}

void Pick(const DraftRoomMoves::Room& room)
{
    // Only the choice depends on finding a club; the clock moves on either way, so a run cannot
    // stall on an empty entry.
    if (CTeam* club = DATABASE::GetTeam(ClockClub(room)))
        club->KiMakeDraftPick(room.draft->GetId());
    room.draft->NextPick(false);
}
} // namespace DraftRoomRunLocal

using namespace DraftRoomRunLocal;

namespace DraftRoomRun
{
void OpenRoom(const CDraft* draft)
{
    // Round and pick count from zero, so both at zero means nobody has picked yet.
    if (!draft || draft->GetCurrentRound() != 0 || draft->GetCurrentPick() != 0)
        return;
    for (CTeam* team : g_Teams)
        if (team)
            team->m_bExpansionLoss = false;
}

void Close(const DraftRoomMoves::Room& room)
{
    if (!room.draft)
        return;
    if (room.draft->IsThrough() && !room.draft->m_bFinished)
        room.draft->Conclude(room.managerClub, room.league, room.manager);
    ReportWorldChange(WorldChange::Draft);
}

// The manager's turn is not tested, so his club's pick is made by the computer too when it is on
// the clock.
void ComputerPick(const DraftRoomMoves::Room& room)
{
    if (!room.draft || !room.draft->IsRunningToday())
        return;
    Pick(room);
    Close(room);
}

void RunToManagersTurn(const DraftRoomMoves::Room& room, const Stop& stop)
{
    if (!room.draft)
        return;
    // The stop is tested for being set first, as calling an empty std::function throws. It is
    // asked before each pick, so a stop leaves the clock on a club that has not picked.
    while (room.draft->IsRunningToday() && !(stop && stop()) && !ManagersTurn(room))
        Pick(room);
    Close(room);
}

bool RunRound(const DraftRoomMoves::Room& room, bool managerPasses, const Stop& stop)
{
    if (!room.draft)
        return true;
    // Kept before the loop because NextPick may move the draft into the next round, which ends the
    // run.
    const int round = room.draft->GetCurrentRound();
    while (room.draft->IsRunningToday() && room.draft->GetCurrentRound() == round)
    {
        if (stop && stop())
            return false;
        if (managerPasses && ManagersTurn(room))
            room.draft->NextPick(false);
        else
            Pick(room);
    }
    return true;
}

bool ClearList(CTeam* club)
{
    if (!club)
        return false;
    club->m_lDraftList.clear();
    ReportWorldChange(WorldChange::Draft);
    return true;
}

void AnswerTradeOffers(int leagueId, const CTeam* managerClub, const CPersonnel* manager)
{
    for (CTradeOffer* offer : g_TradeOffers)
    {
        if (!offer)
            continue;
        const CTeam* offering = DATABASE::GetTeam(offer->m_iProposerId);
        CTeam* receiving = DATABASE::GetTeam(offer->m_iPartnerId);
        if (!offering || !receiving || offering->GetLeagueId() != leagueId)
            continue;
        // The manager's club has its own offers processed in state 4; offers in state 1 go through
        // only when he is on neither side. With a null managerClub the first half never holds and
        // the league's state 1 offers are all processed.
        if ((managerClub && offering == managerClub && offer->GetState() == 4) ||
            (offering != managerClub && offer->GetState() == 1 && receiving != managerClub))
            TeamTrades::ProcessTradeOffer(*receiving, offer->m_iId, manager);
    }
}
} // namespace DraftRoomRun
