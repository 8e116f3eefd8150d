// What a club derives about itself from the world's players: its home nation,
// its best players, its strength and whether it has enough dressed to play.
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"

#include <algorithm>

const CNation* CTeam::GetNation() const
{
    const CCity* city = DATABASE::GetCity(m_iCityId);
    const CState* state = city ? DATABASE::GetState(city->m_iStateId) : nullptr;
    return state ? DATABASE::GetNation(state->m_iNationId) : nullptr;
}

CPlayer* CTeam::GetBestPlayer(int position) const
{
    // The club's own organisation, then the players its parents lend it.
    QList<CPlayer*> candidates;
    CollectOrganisationPool(candidates);

    CPlayer* best = nullptr;
    double bestValue = 0;
    for (CPlayer* player : std::as_const(candidates))
    {
        // The position first: it rules out most of the pool. The contract
        // list lies apart from the record and is the dearest look: only a man
        // who would be the best is asked whether he is on a tryout.
        if (!player || (position != -1 && player->GetBestPosition() != position))
            continue;
        const double value = player->GetAbilityAsSeenBy(this, nullptr);
        if (value > bestValue && !player->HasTryoutContract())
        {
            best = player;
            bestValue = value;
        }
    }
    return best;
}

QVector<int> CTeam::GetTopProspects(int n) const
{
    n = std::max(n, 0);
    QVector<int> ids(n, -1);
    QVector<int> potentials(n, -1);
    // The organisation's index holds its players in player-list order.
    for (int id : m_vOrganisationIds)
    {
        const CPlayer* player = DATABASE::GetPlayer(id);
        if (!player || player->m_bRetired || player->GetTeamId() < 0 ||
            player->GetFranchiseTeamId() != m_iId || player->GetAge() >= 24)
            continue;
        const int potential = player->m_iPotentialOverall;
        // Equal potentials keep the player met first ahead.
        for (int k = 0; k < n; ++k)
        {
            if (potentials[k] >= potential)
                continue;
            ids.insert(k, player->m_iId);
            potentials.insert(k, potential);
            ids.removeLast();
            potentials.removeLast();
            break;
        }
    }
    return ids;
}

CPlayer* CTeam::GetBestProspect() const
{
    return DATABASE::GetPlayer(GetTopProspects(1).value(0, -1));
}

bool CTeam::HasMinimumDressed() const
{
    QList<CPlayer*> players;
    CollectPlayingPlayers(players);
    int goalies = 0, defencemen = 0, forwards = 0;
    for (const CPlayer* p : players)
    {
        if (p->GetRosterStatus() != RosterActive || !p->m_bDressed || !p->IsFitToPlay())
            continue;
        if (p->m_iPosition == CPlayer::PosGoalie)
            ++goalies;
        else if (p->IsDefenceman())
            ++defencemen;
        else if (p->IsForward())
            ++forwards;
    }
    return goalies >= 2 && defencemen >= 4 && forwards >= 9;
}

double CTeam::GetStrength() const
{
    constexpr int kBestPlayers = 15;
    QList<const CPlayer*> players;
    for (int id : m_vPlayingIds)
        if (const CPlayer* player = g_Players.at(id))
            players.append(player);
    if (players.isEmpty())
        return 0;
    SortPlayers(players, ComparePlayerAbilityDesc);
    const int counted = std::min<int>(kBestPlayers, players.size());
    double sum = 0;
    for (int i = 0; i < counted; ++i)
        sum += players.at(i)->m_dAbility;
    return sum / counted;
}
