#include "core/database/CCity.h"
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
    const CRules* rules = DATABASE::GetRules(m_iRulesId);
    if (!rules || !team || rules->GetMaxForeignDressed(team) >= 99)
        return false;
    if (m_bRegionForeigners)
    {
        // The club record carries no region of its own yet: the league's region decides.
        const CRegion* region = DATABASE::FindRegionById(m_iRegionId);
        if (!region)
            return false;
        return !region->ContainsNationIndex(player->m_iNationId) &&
               !region->ContainsNationIndex(player->m_iSecondNationId);
    }
    const CCity* city = DATABASE::GetCity(team->m_iCityId);
    const int nation = city ? city->GetNationId() : -1;
    if (nation < 0)
        return false;
    const auto isNation = [nation](uint16_t n) { return n != CPerson::kNoNation && n == nation; };
    return !isNation(player->m_iNationId) && !isNation(player->m_iSecondNationId);
}
