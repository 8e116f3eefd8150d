#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/ForeignerCheck.h"

ForeignerCheck::ForeignerCheck(const CLeague& league, const CTeam* team)
    : m_bByRegion(league.m_bRegionForeigners)
{
    if (m_bByRegion)
    {
        const int regionId = team && team->m_iRegionId >= 0 ? team->m_iRegionId : league.m_iRegionId;
        m_pRegion = regionId >= 0 ? DATABASE::FindRegionById(regionId) : nullptr;
    }
    else
        m_pHome = team ? team->GetNation() : nullptr;
}

bool ForeignerCheck::IsForeign(const CPlayer& player) const
{
    if (m_bByRegion)
        return m_pRegion && !m_pRegion->ContainsNationIndex(player.m_iNationId) &&
               !m_pRegion->ContainsNationIndex(player.m_iSecondNationId);
    // Without a home nation nobody is a foreigner; a nationality outside the
    // nation list (9999 included) is none.
    if (!m_pHome)
        return false;
    const auto isHome = [this](int n) { return DATABASE::GetNation(n) == m_pHome; };
    return !isHome(player.m_iNationId) && !isHome(player.m_iSecondNationId);
}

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

    return ForeignerCheck(*this, team).IsForeign(*player);
}
