// The league's structure: how many conferences and divisions it has, and the
// leagues that co-operate with it.
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"

#include <algorithm>

namespace CLeagueStructureFileLocal
{
// Counts the names in use from slot "from" up to but not including "to". The bounds are not
// checked here, so the caller must keep them within the list.
uint16_t CountNamed(const QVector<QString>& names, int from, int to)
{
    return static_cast<uint16_t>(std::count_if(names.begin() + from, names.begin() + to,
                                               [](const QString& n) { return !n.isEmpty(); }));
}
} // namespace CLeagueStructureFileLocal

uint16_t CLeague::GetConferenceCount() const
{
    return CLeagueStructureFileLocal::CountNamed(m_vConferenceNames, 0, m_vConferenceNames.size());
}

uint16_t CLeague::GetDivisionCount() const
{
    return CLeagueStructureFileLocal::CountNamed(m_vDivisionNames, 0, m_vDivisionNames.size());
}

uint16_t CLeague::GetConferenceDivisionCount(uint16_t conference) const
{
    if (conference >= kConferenceSlots)
        return 0;
    // Each conference owns four slots in a row: conference 2 has slots 8 to 11.
    return CLeagueStructureFileLocal::CountNamed(m_vDivisionNames, conference * 4, conference * 4 + 4);
}

bool CLeague::HasConferencesOrDivisions() const
{
    return GetConferenceCount() > 0 || GetDivisionCount() > 0;
}

// n counts from 1 in the order of g_Leagues, over active leagues whose first affiliation is this
// one. An n of 0 or less, or beyond the last match, gives -1.
int CLeague::GetCoopLeague(short n) const
{
    int found = 0;
    for (const CLeague* league : g_Leagues)
        if (league && league->m_bActive && league->m_iAffiliatedLeagueOne == m_iId && ++found == n)
            return league->m_iId;
    return -1;
}
