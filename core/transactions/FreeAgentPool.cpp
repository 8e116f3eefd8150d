#include "core/transactions/FreeAgentPool.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/people/OpenRights.h"
#include "core/team/CTeam.h"

#include <algorithm>

QList<CPlayer*> FreeAgentPool::Candidates()
{
    QVector<int> held;
    for (const CTeam* team : g_Teams)
    {
        if (!team || !team->m_lPlayers.isEmpty() || team->m_vOrganisationIds.isEmpty())
            continue;
        const CLeague* league = team->GetLeague();
        if (league && !league->IsFullyManaged())
            held += team->m_vOrganisationIds;
    }
    const QList<CPlayer*>& unattached = UnattachedPlayers::List();
    if (held.isEmpty())
        return unattached;
    QVector<int> ids = held;
    ids.reserve(held.size() + unattached.size());
    for (const CPlayer* p : unattached)
        ids.append(p->m_iId);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    QList<CPlayer*> pool;
    pool.reserve(ids.size());
    for (int id : std::as_const(ids))
        if (id >= 0 && id < g_Players.size())
            pool.append(g_Players.at(id));
    return pool;
}

const std::vector<KeptBestPositions::Entry>& FreeAgentPool::BestPositionsOf(const QList<CPlayer*>& pool)
{
    static KeptBestPositions kept;
    return kept.For(pool);
}

QVector<int> FreeAgentPool::RightsCandidates(const CTeam& club, int league)
{
    // Every club of the league asks each day, so the world is not walked: the
    // club's own rights players, the league's open players without a club,
    // and the organisations of the clubs whose league lets its players move
    // here freely (the only open players with a club that the market takes).
    // All these lists run in the world's order already (the club's perhaps not
    // after a load).
    QVector<int> own = club.m_vRightsIds;
    if (!std::is_sorted(own.cbegin(), own.cend()))
        std::sort(own.begin(), own.end());
    QVector<int> moving;
    if (const CLeague* to = DATABASE::GetLeague(league))
        for (const CTeam* team : g_Teams)
            if (team && !team->m_vOrganisationIds.isEmpty() && to->GetTransferRule(team->GetLeagueId()) == -1)
                moving += team->m_vOrganisationIds;
    std::sort(moving.begin(), moving.end());
    const QVector<int>& unattached = OpenRights::Unattached(league);
    QVector<int> merged(own.size() + unattached.size());
    std::merge(own.cbegin(), own.cend(), unattached.cbegin(), unattached.cend(), merged.begin());
    QVector<int> ids(merged.size() + moving.size());
    std::merge(merged.cbegin(), merged.cend(), moving.cbegin(), moving.cend(), ids.begin());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

bool FreeAgentPool::LeftFreeByOrganisation(const CPlayer& p)
{
    const int id = p.GetFranchiseTeamId();
    if (id < 0)
        return true;
    const CTeam* franchise = DATABASE::GetTeam(id);
    const CLeague* league = franchise ? franchise->GetLeague() : nullptr;
    return league && !league->IsFullyManaged() && franchise->m_lPlayers.isEmpty();
}
