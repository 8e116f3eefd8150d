// The club's franchise roster and the counts the roster rules test against the
// league rules. The counts run per club per day and inside the computer
// manager's loops, so they read the club's indexes of who plays for it and who
// belongs to it rather than the whole world.
#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

void CTeam::AddToFranchiseRoster(CPlayer* player)
{
    if (!LogIfNull(player, "AddToFranchiseRoster", "Player"))
        return;
    // A second entry would survive the player's removal as a ghost.
    if (m_lPlayers.contains(player))
    {
        LogLine(QStringLiteral("AddToFranchiseRoster - %1 is already on the roster of %2 ")
                    .arg(player->GetFullName(), GetFullName()));
        return;
    }
    m_lPlayers.append(player);
}

uint16_t CTeam::CountRosterPlayers() const
{
    uint16_t count = 0;
    for (int id : m_vPlayingIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && p->GetTeamId() == m_iId && p->GetRosterStatus() == 0 &&
            p->CountsAgainstRosterLimit(this))
            ++count;
    }
    return count;
}

bool CTeam::IsCountedOnProtectedList(const CPlayer* player) const
{
    return player && !player->m_bInactive && !player->m_bRetired &&
           (player->GetRightsHolder(m_iLeagueId) == m_iId || player->GetFranchiseTeamId() == m_iId) &&
           !player->HasTryoutContract();
}

uint16_t CTeam::CountProtectedListPlayers() const
{
    // Rights without a contract are held by players of any club or none, so
    // this count walks the world; the run of days asks it of the human
    // managers' clubs only.
    uint16_t count = 0;
    for (const CPlayer* p : g_Players)
        if (IsCountedOnProtectedList(p))
            ++count;
    return count;
}

uint16_t CTeam::CountContractedPlayers(bool waiverRule) const
{
    uint16_t count = 0;
    for (int id : m_vOrganisationIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bInactive || p->m_bRetired || p->GetFranchiseTeamId() != m_iId ||
            p->GetTryoutContract())
            continue;
        // A player the computer put on waivers to release him is on his way out.
        if (waiverRule && p->m_iWaiverTeamId == -2 && p->IsOnWaivers())
            continue;
        ++count;
    }
    return count;
}

uint16_t CTeam::CountPendingContractOffers() const
{
    uint16_t count = 0;
    for (int id : CPlayer::OfferHolders())
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->m_bInactive || p->GetFranchiseTeamId() == m_iId)
            continue;
        for (const CContract& c : p->m_vContracts)
            if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == m_iId && c.m_bAgreed)
                ++count;
    }
    return count;
}
