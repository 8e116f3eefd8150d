// A club letting a player go: the compensation it owes, then the release itself
// (CPlayer::Release), then the club's own lists.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

void CTeam::ReleasePlayer(CPlayer* player, bool payCompensation)
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        LogLine(QStringLiteral("Release Player - Team has no League!"));
    else if (!DATABASE::GetLeagueRules(league))
        LogLine(QStringLiteral("Release Player - League has no Rules!"));
    if (!player)
    {
        LogLine(QStringLiteral("Release Player - Player -> NULL "));
        return;
    }
    // The compensation is worked out from the contract he still holds.
    const CContract* contract = player->GetContract();
    if (!contract)
        LogLine(QStringLiteral("Release Player - %1 has no Contract!").arg(player->GetFullName()));
    else if (contract->m_iKind != CContract::KindJunior && payCompensation)
        PayPlayerCompensation(player);

    // A player lent to another club leaves its position lists too.
    CTeam* playingFor = DATABASE::GetTeam(player->GetTeamId());
    player->Release(true, false);
    if (playingFor && playingFor != this)
        playingFor->RemoveFromPositionLists(player);
    RemoveFromPositionLists(player);
    m_lResigningList.removeOne(player->GetId());
    UnprotectPlayer(player);
}
