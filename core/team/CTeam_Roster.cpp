// The club's roster figures.
#include "core/team/CTeam.h"

#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"

#include <algorithm>

double CTeam::GetStrength() const
{
    constexpr int kBestPlayers = 15;
    QList<const CPlayer*> players;
    for (int id : m_vPlayingIds)
        if (const CPlayer* player = g_Players.at(id))
            players.append(player);
    if (players.isEmpty())
        return 0;
    std::stable_sort(players.begin(), players.end(), CompareSeenAbilityDescending);
    const int counted = std::min<int>(kBestPlayers, players.size());
    double sum = 0;
    for (int i = 0; i < counted; ++i)
        sum += players.at(i)->m_dAbility;
    return sum / counted;
}
