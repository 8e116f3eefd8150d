// The club's claims on waived players, and the computer's daily claim.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"

namespace TeamClaimsLocal
{
// A club that already carries this many players claimed off waivers claims no more.
constexpr int kMostClaimedPlayers = 3;
// A waived player is worth a claim when he rates this much above a dressed
// player of his position.
constexpr int kClaimOverallMargin = 75;
} // namespace TeamClaimsLocal

bool CTeam::AddWaiverClaim(int player)
{
    if (m_viWaiverClaims.contains(player))
        return true;
    const int free = m_viWaiverClaims.indexOf(-1);
    if (free < 0)
        return false;
    m_viWaiverClaims[free] = player;
    return true;
}

void CTeam::RemoveWaiverClaim(int player)
{
    const int at = m_viWaiverClaims.indexOf(player);
    if (at >= 0)
        m_viWaiverClaims[at] = -1;
}

bool CTeam::CheckWaiverForPlayer(int player) const
{
    if (!LogIfNull(DATABASE::GetPlayer(player), "CheckWaiverForPlayer", "Player"))
        return false;
    return m_viWaiverClaims.contains(player);
}

void CTeam::KiClaimFromWaivers()
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league)
        return;
    const QList<CPlayer*> roster = HelperOrDefault().BuildPlayerList(-1, m_iId, 0, nullptr, nullptr);
    // An empty wire has nobody to claim: the money checks below are not needed.
    if (league->GetWaiverEntryCount() == 0)
        return;

    // A club near the cap, now or next season, leaves the wire alone.
    if (rules && rules->GetSalaryCap() > 0)
    {
        const double margin = 0.1 * rules->GetSalaryCap();
        if (qint64(GetSalaryCeiling(true)) - GetPayroll(true, true) - GetPlayerCompensation() < margin)
            return;
        if (qint64(GetCapSpaceNextSeason()) - 3 * qint64(rules->m_iMinimumSalary) < margin)
            return;
    }
    int claimed = 0;
    for (const CPlayer* p : std::as_const(m_lPlayers))
        if (p && p->m_bWaiverClaimed && ++claimed == TeamClaimsLocal::kMostClaimedPlayers)
            return;
    if (!HasContractSlots(1))
        return;

    for (uint16_t i = 0; i < league->GetWaiverEntryCount(); ++i)
    {
        const CPlayer* waived = DATABASE::GetPlayer(league->GetWaiverValue(i, 0));
        if (!waived || waived->GetFranchiseTeamId() == m_iId || !CanAddPlayer(waived))
            continue;
        const int position = waived->GetBestPosition();
        for (const CPlayer* own : roster)
        {
            if (own->GetBestPosition() != position || !own->m_bDressed ||
                int(own->m_iOverall) + TeamClaimsLocal::kClaimOverallMargin >= int(waived->m_iOverall))
                continue;
            if (CheckPayrollRoom(waived->GetId(), -1, true, true, false, true, 0))
            {
                AddWaiverClaim(waived->GetId());
                return;
            }
            break;
        }
    }
}
