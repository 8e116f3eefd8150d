// A club letting a player go. The contract rules add the league's release
// terms (waivers, buy-outs, rights); this is the move itself.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

void CTeam::ReleasePlayer(CPlayer* player, bool payCompensation)
{
    if (!LogIfNull(player, "ReleasePlayer", "Player"))
        return;
    // The compensation is worked out from the contract he still holds.
    if (payCompensation)
        PayPlayerCompensation(player);
    if (CContract* contract = player->GetContract())
        contract->m_iStatus = CContract::StatusEnded;
    if (CLeague* league = DATABASE::GetLeague(m_iLeagueId))
        league->AddTransaction(player->m_iId, m_iId, 7, -1, QStringLiteral("Released"));

    m_lPlayers.removeOne(player);
    if (CTeam* playingFor = DATABASE::GetTeam(player->GetTeamId()))
    {
        playingFor->RemoveFromLines(player->m_iId);
        playingFor->RemoveFromPositionLists(player);
        playingFor->m_lPlayers.removeOne(player);
    }
    RemoveFromLines(player->m_iId);
    RemoveFromPositionLists(player);
    UnprotectPlayer(player);
    player->m_bDressed = false;
    player->m_iRosterStatus = 0;
    player->SetTeamId(-1);
    player->SetFranchiseTeamId(-1);
}
