// The league's rules as they apply to one club: where the club comes from
// decides some of its limits.
#include "core/database/CRules.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <algorithm>

uint16_t CRules::GetMaxForeignDressed(const CTeam* team) const
{
    uint16_t limit = m_iMaxForeignPlayers;
    // Where both limits are the same, where the club comes from changes
    // nothing: the foreigner checks ask this for every player they weigh.
    if (team && m_iMaxForeignPlayersAbroad != limit)
    {
        // A club from outside the league's nation plays under the limit for clubs abroad.
        const CNation* nation = team->GetNation();
        const CLeague* league = DATABASE::GetLeague(team->m_iLeagueId);
        const int leagueNation = league ? league->GetNationRecordId() : 9999;
        if (nation && nation->m_iId != leagueNation)
            limit = m_iMaxForeignPlayersAbroad;
    }
    return std::min(m_iMaxForeignPlayersRoster, limit);
}
