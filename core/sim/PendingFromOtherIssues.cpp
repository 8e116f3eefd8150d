// Least bodies of operations whose full rules are built by other pieces of
// work at the same time; each is replaced by its owner's body.
#include "core/league/CLeague.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"

// Completed by the season rollover work: the whole world's turn of the season.
void CSim::RollOverSeason()
{
    const QList<CLeague*> ending = ArchiveEndingSeasons();
    MoveBackgroundPlayers();
    StartNewSeasons(ending);
    ++m_World.m_iSeasonYear;
}

// Completed by the computer manager's club planning (roster needs).
void CTeam::KiBuildRosterNeeds() {}
// Completed by the computer manager's club planning (signing within the budget).
void CTeam::KiSignPlayers(int) {}
// Completed by the computer manager's club planning (signing within the budget).
void CTeam::KiReviewContractOffers() {}
// Completed by the computer manager's club planning (monthly prospect moves).
void CTeam::KiPromoteYoungPlayers() {}
// Completed by the computer manager's club planning (monthly prospect moves).
void CTeam::KiSendIdleProspectsDown() {}
// Completed by the computer manager's club planning (trading block).
void CTeam::KiUpdateTradingBlock() {}
// Completed by the computer manager's club planning (computer draft pick).
void CTeam::KiMakeDraftPick(int) {}
