#include "core/sim/JuniorClasses.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"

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
    if (HasYouthLeagues())
        return 0;
    QList<const CTeam*> homes;
    for (const CTeam* team : g_Teams)
        if (team && team->IsActive())
            homes.append(team);
    if (homes.isEmpty())
        return 0;
    bool drafted = false;
    for (const CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive() || !league->IsFullyManaged())
            continue;
        const CDraft* draft = DATABASE::GetDraft(league->GetDraftOneId());
        drafted = drafted || (draft && !draft->m_bInitialDraft && !draft->m_bExpansionDraft);
    }
    // The class is sized by the world's clubs, not by the draft's picks: the
    // boys the draft passes over grow up for the other leagues or go as free
    // agents, and those nobody signs leave the game at twenty-two. Held to
    // the leavers and the picks, a world built with some 350 boys a year got
    // classes of 210 to 250, and its players grew older by a year and a half
    // over ten seasons. Without any draft to wait for, the boys come when a
    // club may sign them.
    const int clubs = static_cast<int>(homes.size());
    const int juniors = std::clamp(leavers, kClassBoysPerClub * clubs, kClassRoundsAtMost * clubs);
    CPlayer::FreeRecords records(freedBefore);
    for (int i = 0; i < juniors; ++i)
        AddUnattachedJunior(*homes.at((i * kHomeStride) % homes.size()),
                            drafted ? kNewClassAge : kFreeAgentClassAge, records.Take());
    return juniors;
}
