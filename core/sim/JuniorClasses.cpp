#include "core/sim/JuniorClasses.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"

#include <QSet>
#include <algorithm>

namespace JuniorClassesLocal
{
// The age of the prospects the turn of the season brings to youth leagues.
constexpr int kYouthLeagueAge = 14;
// The stride through the clubs that spreads a class over the world's nations.
constexpr int kHomeStride = 7;
} // namespace JuniorClassesLocal

CPlayer* JuniorClasses::AddUnattachedJunior(const CTeam& homeClub, uint16_t age, CPlayer* record)
{
    CPlayer* junior = record;
    if (!junior)
    {
        junior = new CPlayer();
        junior->m_iId = g_Players.append(junior);
    }
    junior->GenerateProspect(homeClub.m_iId, age);
    // He plays junior or school hockey: no club of the world holds him, and
    // no league's rights are taken until he is drafted.
    junior->m_vContracts.clear();
    junior->SetTeamId(-1);
    junior->SetFranchiseTeamId(-1);
    junior->ClearLeagueRights();
    return junior;
}

bool JuniorClasses::HasYouthLeagues()
{
    using namespace JuniorClassesLocal;
    for (const CLeague* league : g_Leagues)
    {
        const CRules* rules = league && league->IsActive() ? DATABASE::GetLeagueRules(league) : nullptr;
        if (rules && league->m_bYouthLeague && league->GetJuniorType() >= 0 &&
            rules->GetMaxAge() == kYouthLeagueAge)
            return true;
    }
    return false;
}

int JuniorClasses::CountPool()
{
    int count = 0;
    for (const CPlayer* player : g_Players)
        count += player && !player->m_bRetired && !player->m_bInactive;
    return count;
}

int JuniorClasses::CountRetiredInSeason()
{
    int count = 0;
    for (const CPlayer* player : g_Players)
        count += player && player->m_bRetired && !player->m_bInactive;
    return count;
}

int JuniorClasses::AddNewClasses(int leavers, const QDate& freedBefore)
{
    using namespace JuniorClassesLocal;
    if (leavers <= 0 || HasYouthLeagues())
        return 0;
    QList<const CTeam*> homes;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive())
            homes.append(team);
    if (homes.isEmpty())
        return 0;
    // A draft that several leagues share gets its class once, from the first of them.
    QSet<int> drafts;
    int picks = 0;
    for (const CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive() || !league->IsFullyManaged())
            continue;
        const CDraft* draft = DATABASE::GetDraft(league->GetDraftOneId());
        if (!draft || draft->m_bInitialDraft || draft->m_bExpansionDraft || drafts.contains(draft->GetId()))
            continue;
        drafts.insert(draft->GetId());
        int clubs = 0;
        for (const CLeague* other : g_Leagues)
            if (other && other->IsActive() &&
                (other->GetDraftOneId() == draft->GetId() || other->GetDraftTwoId() == draft->GetId()))
                clubs += other->CountTeams(-1, -1);
        picks += draft->GetRounds() * clubs;
    }
    // Without any draft to wait for, the boys come when a club may sign them,
    // and every club of the world, its own league's or a background one,
    // looks for its share of them.
    const bool drafted = !drafts.isEmpty();
    const int juniors =
        std::min(leavers, drafted ? picks : kDraftlessClassRounds * static_cast<int>(homes.size()));
    CPlayer::FreeRecords records(freedBefore);
    for (int i = 0; i < juniors; ++i)
        AddUnattachedJunior(*homes.at((i * kHomeStride) % homes.size()),
                            drafted ? kNewClassAge : kFreeAgentClassAge, records.Take());
    return juniors;
}
