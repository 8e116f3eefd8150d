// The club's players as it sees them.
#include "core/team/CTeam.h"

#include "core/people/CPlayer.h"

CPlayer* CTeam::GetBestPlayer(int position) const
{
    QList<CPlayer*> candidates = m_lPlayers;
    QList<CTeam*> affiliates;
    GetAffiliateList(affiliates);
    for (const CTeam* affiliate : affiliates)
        for (CPlayer* player : affiliate->m_lPlayers)
            if (player && player->GetTeamId() == m_iId)
                candidates.append(player);
    CPlayer* best = nullptr;
    double bestValue = 0;
    for (CPlayer* player : candidates)
    {
        if (!player || player->HasTryoutContract())
            continue;
        if (position != -1 && player->GetBestPosition() != position)
            continue;
        const double value = player->GetAbilityAsSeenBy(this, nullptr);
        if (value > bestValue)
        {
            best = player;
            bestValue = value;
        }
    }
    return best;
}
