#include "core/transactions/FreeAgentPool.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

bool FreeAgentPool::EmptyClubsHoldPlayers()
{
    for (const CTeam* team : g_Teams)
    {
        if (!team || !team->m_lPlayers.isEmpty() || team->m_vOrganisationIds.isEmpty())
            continue;
        const CLeague* league = team->GetLeague();
        if (league && !league->IsFullyManaged())
            return true;
    }
    return false;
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
