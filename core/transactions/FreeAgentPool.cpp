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

QVector<int> FreeAgentPool::RightsCandidates(const CTeam& club, int league)
{
    // Both lists run in the world's order already (the club's perhaps not
    // after a load), so one pass merges them: the league's open list holds a
    // few thousand players, and every club of the league asks for it each day.
    QVector<int> own = club.m_vRightsIds;
    if (!std::is_sorted(own.cbegin(), own.cend()))
        std::sort(own.begin(), own.end());
    const QVector<int>& open = OpenRights::List(league);
    QVector<int> ids(own.size() + open.size());
    std::merge(own.cbegin(), own.cend(), open.cbegin(), open.cend(), ids.begin());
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
