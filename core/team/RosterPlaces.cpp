/*
 * Counts the free places on an active roster and, separately, judges whether a player deserves
 * one; Earns never consults Open, so a caller that needs both answers must ask both.
 */
#include "core/team/RosterPlaces.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <algorithm>

int RosterPlaces::Open(const CTeam& team)
{
    const CRules* rules = DATABASE::GetLeagueRules(team.GetLeague());
    if (!rules)
        return 0;
    const auto held = team.m_lGoalieRoster.size() + team.m_lDefenceRoster.size() + team.m_lForwardRoster.size();
    // An overfull roster gives 0, not a negative count: 25 held against a size of 23 leaves 0.
    return std::max(0, static_cast<int>(rules->GetActiveRosterSize() - held));
}

int RosterPlaces::GroupOf(const CPlayer& p)
{
    const int kept = p.GetBestPosition();
    const int best = kept >= 0 ? kept : p.m_iPosition;
    return best == CPlayer::PosGoalie                                            ? 0
           : best == CPlayer::PosLeftDefence || best == CPlayer::PosRightDefence ? 1
                                                                                 : 2;
}

bool RosterPlaces::Earns(const CTeam& team, const CPlayer& player, const QList<CPlayer*>& roster)
{
    const CLeague* league = team.GetLeague();
    const int group = GroupOf(player);
    // Goalies have their own count of places: the dressed pair.
    if (!league || group == 0)
        return true;
    int held = 0;
    double weakest = 0;
    for (const CPlayer* q : roster)
    {
        // Skipping the player himself keeps him from filling his own group's minimum or being its
        // weakest man.
        if (!q || q == &player || GroupOf(*q) != group)
            continue;
        const double seen = q->GetAbilityAsSeenBy(&team, nullptr);
        weakest = held == 0 ? seen : std::min(weakest, seen);
        ++held;
    }
    // A tie earns nothing: with a minimum of 6, 6 held and the weakest at 50, he needs more than
    // 50, while with 5 held any ability will do.
    return held < league->m_aiMinRoster[group] || player.GetAbilityAsSeenBy(&team, nullptr) > weakest;
}
