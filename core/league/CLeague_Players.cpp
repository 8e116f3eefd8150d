/*
 * Decides whether a player is a foreigner for a club, by region if the league asks for it,
 * otherwise by the nation of the club's city. One matching nation of his two is enough to be at
 * home, and a home that cannot be found gives false.
 */
#include "core/database/CCity.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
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
    if (!team)
        return false;
    // Without a foreigner limit nobody counts as one. A league without a rules
    // record has no such limit to lift, so its clubs still tell foreigners apart.
    const CRules* rules = DATABASE::GetRules(m_iRulesId);
    if (rules && rules->GetMaxForeignDressed(team) >= 99)
        return false;
    // An index outside g_Nations becomes -1 and matches no home, so a player with two unknown
    // nations counts as foreign.
    const auto known = [](uint16_t nation) { return nation < g_Nations.size() ? int(nation) : -1; };
    const int first = known(player->m_iNationId);
    const int second = known(player->m_iSecondNationId);
    if (m_bRegionForeigners)
    {
        // The club's own region goes first; a negative id falls back to the league's.
        const int regionId = team->m_iRegionId >= 0 ? team->m_iRegionId : m_iRegionId;
        const CRegion* region = regionId >= 0 ? DATABASE::FindRegionById(regionId) : nullptr;
        if (!region)
            return false;
        return !(first >= 0 && region->ContainsNationIndex(first)) &&
               !(second >= 0 && region->ContainsNationIndex(second));
    }
    const CCity* city = DATABASE::GetCity(team->m_iCityId);
    const int nation = city ? city->GetNationId() : -1;
    if (nation < 0)
        return false;
    return first != nation && second != nation;
}
