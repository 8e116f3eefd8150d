#include "core/team/RosterPlaces.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/team/CTeam.h"

#include <algorithm>

int RosterPlaces::Open(const CTeam& team)
{
    const CRules* rules = DATABASE::GetLeagueRules(team.GetLeague());
    if (!rules)
        return 0;
    const auto held = team.m_lGoalieRoster.size() + team.m_lDefenceRoster.size() + team.m_lForwardRoster.size();
    return std::max(0, static_cast<int>(rules->GetActiveRosterSize() - held));
}
