// The computer's roster check and the fit of a club's organisation to its
// league's rules: foreigners beyond the limit leave, players beyond the active
// roster go to the reserve list, a group short of the league's minimum is
// filled from the reserve list.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"

#include <algorithm>

namespace TeamRosterCheckLocal
{
constexpr int kActive = 0;
constexpr int kReserve = 3;
constexpr uint16_t kNoLimit = 99;

// The players who play for the club with the roster status, weakest first.
QList<CPlayer*> PlayersWithStatus(const CTeam& team, int status)
{
    QList<CPlayer*> players;
    for (const int id : team.m_vPlayingIds)
    {
        CPlayer* player = DATABASE::GetPlayer(id);
        if (player && !player->m_bRetired && player->m_iRosterStatus == status)
            players.append(player);
    }
    std::stable_sort(players.begin(), players.end(), ComparePlayerOverallAsc);
    return players;
}

int Group(const CPlayer* player)
{
    return !player->IsSkater() ? 0 : player->IsDefenceman() ? 1 : 2;
}

// The weakest active players beyond the limit go to the reserve list; a group
// is not taken below the league's minimum while others can go instead.
void SendSurplusToReserve(CTeam& team, const CLeague& league, uint16_t limit)
{
    if (limit == 0)
        return;
    QList<CPlayer*> active = PlayersWithStatus(team, kActive);
    int counts[3] = {0, 0, 0};
    for (const CPlayer* player : active)
        ++counts[Group(player)];
    int surplus = static_cast<int>(active.size()) - limit;
    for (CPlayer* player : active)
    {
        if (surplus <= 0)
            break;
        const int group = Group(player);
        if (counts[group] <= league.m_aiMinRoster[group])
            continue;
        player->m_iRosterStatus = kReserve;
        --counts[group];
        --surplus;
    }
}
} // namespace TeamRosterCheckLocal

void CTeam::KiFitOrganisationRoster(bool releaseWithCompensation)
{
    using namespace TeamRosterCheckLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    if (rules->m_iMaxForeignPlayersRoster < kNoLimit)
    {
        QList<CPlayer*> foreigners;
        for (const int id : m_vOrganisationIds)
        {
            CPlayer* player = DATABASE::GetPlayer(id);
            if (player && !player->m_bRetired && !player->IsOnLoan() &&
                league->IsPlayerForeigner(player, this))
                foreigners.append(player);
        }
        std::stable_sort(foreigners.begin(), foreigners.end(), ComparePlayerOverallAsc);
        const int excess = static_cast<int>(foreigners.size()) - rules->m_iMaxForeignPlayersRoster;
        for (int i = 0; i < excess; ++i)
            ReleasePlayer(foreigners.at(i), releaseWithCompensation);
    }
    SendSurplusToReserve(*this, *league, rules->GetActiveRosterSize());
    UpdateRosterCounts(false);
}

void CTeam::KiCheckRoster()
{
    using namespace TeamRosterCheckLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    int counts[3] = {0, 0, 0};
    for (const CPlayer* player : PlayersWithStatus(*this, kActive))
        ++counts[Group(player)];
    QList<CPlayer*> reserve = PlayersWithStatus(*this, kReserve);
    // The best of the reserve list first.
    std::reverse(reserve.begin(), reserve.end());
    for (CPlayer* player : reserve)
    {
        const int group = Group(player);
        if (counts[group] >= league->m_aiMinRoster[group])
            continue;
        player->m_iRosterStatus = kActive;
        ++counts[group];
    }
    SendSurplusToReserve(*this, *league, rules->GetActiveRosterSize());
    UpdateRosterCounts(false);
}
