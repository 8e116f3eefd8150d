#pragma once

// Small shared steps of the competition rules; used by the CTournament sources
// only.
#include "core/league/CLeague.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"

#include <QList>
#include <algorithm>

namespace CTournamentSupport
{
// By standing position, the better first; equal positions by club id.
inline void SortByPosition(QList<CTeam*>& teams)
{
    std::stable_sort(teams.begin(), teams.end(), CompareTeamStandingPosition);
}

// The named slots of the league's conference or division name table: the
// conferences or divisions it has, in slot order.
inline QList<int> NamedSlots(const CLeague& league, bool conferences)
{
    QList<int> entries;
    const int count = conferences ? CLeague::GetConferenceSlotCount() : CLeague::GetDivisionSlotCount();
    for (int i = 0; i < count; ++i)
        if (!(conferences ? league.GetConferenceName(i) : league.GetDivisionName(i)).isEmpty())
            entries.append(i);
    return entries;
}

// The clubs of the list that pass the test, in list order, up to `most`.
template <class Test> QList<CTeam*> TakeFrom(const QList<CTeam*>& teams, qsizetype most, Test&& test)
{
    QList<CTeam*> taken;
    for (CTeam* team : teams)
    {
        if (taken.size() >= most)
            break;
        if (team && test(team))
            taken.append(team);
    }
    return taken;
}

// The league's active clubs, the best first: by the standings when the league
// is fully managed, else (no standings are kept there) by strength, which is
// left in each club's stat value. Equal clubs keep the lower id first (the
// league's list is in id order and the sorts are stable).
inline QList<CTeam*> LeagueTable(const CLeague& league)
{
    QList<CTeam*> table;
    league.GetActiveTeams(table);
    if (league.IsFullyManaged())
    {
        std::stable_sort(table.begin(), table.end(), CompareTeamStandings);
        return table;
    }
    for (CTeam* team : table)
        team->m_dStatValue = team->GetStrength();
    std::stable_sort(table.begin(), table.end(), CompareTeamStatValueDesc);
    return table;
}

inline QList<int> IdsOf(const QList<CTeam*>& teams)
{
    QList<int> ids;
    for (const CTeam* team : teams)
        ids.append(team ? team->m_iId : -1);
    return ids;
}

inline QList<CTeam*> TeamsOf(const QList<int>& ids)
{
    QList<CTeam*> teams;
    for (int id : ids)
        teams.append(g_Teams.at(id));
    return teams;
}
} // namespace CTournamentSupport
