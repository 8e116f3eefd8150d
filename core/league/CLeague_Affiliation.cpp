// The leagues a league's clubs keep their affiliates in, and the window in
// which its restricted free agents may sign offer sheets.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

#include <QSet>

int CLeague::GetAffiliatedLeagueId(uint16_t n) const
{
    if (n == 0)
        return -1;
    int found = 0;
    for (const CLeague* league : g_Leagues)
        if (league && league->m_bActive && league != this && league->m_iAffiliatedLeagueOne == m_iId &&
            ++found == n)
            return league->m_iId;
    if (found > 0)
        return -1;
    // No league names this one as its parent: the leagues of its clubs' affiliates.
    QSet<int> farms;
    for (const CTeam* club : g_Teams)
    {
        if (!club || !club->m_bActive || club->m_iLeagueId != m_iId)
            continue;
        for (int slot = 1; slot <= 2; ++slot)
            if (const CTeam* farm = DATABASE::GetTeam(club->GetAffiliate(slot)); farm && farm->m_iLeagueId != m_iId)
                farms.insert(farm->m_iLeagueId);
    }
    for (const CLeague* league : g_Leagues)
        if (league && league->m_bActive && farms.contains(league->m_iId) && ++found == n)
            return league->m_iId;
    return -1;
}

void CLeague::SetOfferSheetWindow()
{
    CRules* rules = DATABASE::GetLeagueRules(this);
    if (!rules || !rules->HasFreeAgency() || rules->m_dOfferSheetsDate.isValid() || !m_dSeasonEnd.isValid())
        return;
    rules->m_dOfferSheetsDate2 = m_dSeasonEnd.addDays(-7);
    rules->m_dOfferSheetsDate = m_dSeasonEnd.addDays(-14);
}
