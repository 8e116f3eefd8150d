// Where another club keeps a player's rights next season: the league of the
// club that holds them, if he ever played for it.

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

void CPlayer::SetNextSeasonRightsLeague(const CLeague* league)
{
    m_iRightsLeagueId = -1;
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules || !rules->HasRestrictedFreeAgents() || m_iFranchiseTeamId >= 0)
        return;
    const int holder = m_vLeagueRights.value(league->GetId(), -1);
    const CTeam* club = holder >= 0 ? DATABASE::GetTeam(holder) : nullptr;
    if (club && HasEverPlayedForTeam(holder))
        m_iRightsLeagueId = club->GetLeagueId();
}
