// The window in which a league's restricted free agents may sign offer sheets.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"

void CLeague::SetOfferSheetWindow()
{
    CRules* rules = DATABASE::GetLeagueRules(this);
    if (!rules || !rules->HasFreeAgency() || rules->m_dOfferSheetsDate.isValid() || !m_dSeasonEnd.isValid())
        return;
    rules->m_dOfferSheetsDate2 = m_dSeasonEnd.addDays(-7);
    rules->m_dOfferSheetsDate = m_dSeasonEnd.addDays(-14);
}
