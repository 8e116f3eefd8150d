#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

bool CLeague::IsPlayerForeigner(const CPlayer* player, const CTeam* team) const
{
    if (!player)
    {
        LogLine(QStringLiteral("IsPlayerForeigner - Player -> NULL "));
        return false;
    }
    // A club that may dress as many foreigners as it likes has no foreigners to count.
    const CRules* rules = DATABASE::GetLeagueRules(this);
    if (rules && rules->GetMaxForeignDressed(team) >= 99)
        return false;

    if (m_bRegionForeigners)
    {
        const int regionId = team && team->m_iRegionId >= 0 ? team->m_iRegionId : m_iRegionId;
        const CRegion* region = regionId >= 0 ? DATABASE::FindRegionById(regionId) : nullptr;
        if (!region)
            return false;
        return !region->ContainsNationIndex(player->m_iNationId) &&
               !region->ContainsNationIndex(player->m_iSecondNationId);
    }

    const CNation* home = team ? team->GetNation() : nullptr;
    if (!home)
        return false;
    // A nationality outside the nation list (9999 included) is none.
    const auto isHome = [home](int n) { return DATABASE::GetNation(n) == home; };
    return !isHome(player->m_iNationId) && !isHome(player->m_iSecondNationId);
}
