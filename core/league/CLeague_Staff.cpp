#include "core/league/CLeague.h"

#include "core/database/RecordLists.h"
#include "core/team/CTeam.h"

int CLeague::GetPrestigeLevel() const
{
    if (m_dLeagueValue == 1.0)
        return 65;
    if (m_dLeagueValue >= 0.75)
        return 55;
    if (m_dLeagueValue >= 0.5)
        return 40;
    if (m_dLeagueValue >= 0.25)
        return 20;
    return 0;
}

int CLeague::GetAverageTeamBudget() const
{
    qint64 sum = 0;
    int count = 0;
    for (const CTeam* team : g_Teams)
    {
        if (team->m_iLeagueId != m_iId || !team->IsActive() || team->m_iBudget <= 0)
            continue;
        sum += team->m_iBudget;
        ++count;
    }
    return count ? static_cast<int>(sum / count) : 0;
}

