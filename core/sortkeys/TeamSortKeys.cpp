#include "core/sortkeys/TeamSortKeys.h"

#include "core/people/CPerson.h"
#include "core/team/CTeam.h"

#include <tuple>

namespace TeamSortKeysFileLocal
{
std::tuple<bool, int, int, int> StandingsKey(const CTeam* team)
{
    if (!team)
        return {false, 0, 0, 0};
    const CTeamSeason& s = team->m_currentSeason;
    return {true, s.m_iPoints, s.m_iRegulationWins,
            s.m_iCount[CTeamSeason::GoalsFor] - s.m_iCount[CTeamSeason::GoalsAgainst]};
}

// (has the entry, points, regulation wins) of last season's archived record.
std::tuple<bool, int, int> LastSeasonKey(const CTeam* team, int lastSeason)
{
    for (const CTeamHistoryEntry& e : team->m_vHistory)
        if (e.m_iSeason == lastSeason)
            return {true, e.m_iPoints, e.m_iRegulationWins};
    return {false, 0, 0};
}
} // namespace TeamSortKeysFileLocal

bool CompareTeamStandings(const CTeam* a, const CTeam* b)
{
    return TeamSortKeysFileLocal::StandingsKey(a) > TeamSortKeysFileLocal::StandingsKey(b);
}

bool CompareTeamLastSeasonStandings(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return a && !b;
    const int lastSeason = CPerson::CurrentYear() - 1;
    return TeamSortKeysFileLocal::LastSeasonKey(a, lastSeason) >
           TeamSortKeysFileLocal::LastSeasonKey(b, lastSeason);
}

bool CompareTeamStandingPosition(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return a && !b;
    return a->m_currentSeason.m_iStandingPosition < b->m_currentSeason.m_iStandingPosition;
}

bool CompareTeamStatValueDesc(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return a && !b;
    return a->m_dStatValue > b->m_dStatValue;
}

bool CompareTeamStatValueAsc(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return a && !b;
    return a->m_dStatValue < b->m_dStatValue;
}
