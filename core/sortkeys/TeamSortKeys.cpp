#include "core/sortkeys/TeamSortKeys.h"

#include "core/team/CTeam.h"

#include <tuple>

namespace
{
std::tuple<bool, int, int, int> StandingsKey(const CTeam* team)
{
    if (!team)
        return {false, 0, 0, 0};
    const CTeamSeason& s = team->m_currentSeason;
    return {true, s.m_iPoints, s.m_iRegulationWins,
            s.m_iCount[CTeamSeason::GoalsFor] - s.m_iCount[CTeamSeason::GoalsAgainst]};
}
} // namespace

bool CompareTeamStandings(const CTeam* a, const CTeam* b)
{
    return StandingsKey(a) > StandingsKey(b);
}
