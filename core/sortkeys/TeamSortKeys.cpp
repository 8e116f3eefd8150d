#include "core/sortkeys/TeamSortKeys.h"

#include "core/people/CPerson.h"
#include "core/team/CTeam.h"

#include <climits>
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

// A missing club has the largest id, so it sorts last on the final key.
int TeamIdKey(const CTeam* team)
{
    return team ? team->m_iId : INT_MAX;
}

std::tuple<bool, int, int> LastSeasonKey(const CTeam* team)
{
    const CTeamHistoryEntry* last = team ? team->FindHistoryEntry(CPerson::CurrentYear() - 1) : nullptr;
    if (!last)
        return {false, 0, 0};
    return {true, last->m_iPoints, last->m_iRegulationWins};
}

std::tuple<bool, int, int, int, int> CompetitionKey(const CTeam* team)
{
    if (!team)
        return {false, 0, 0, 0, 0};
    const CStandingRecord& s = team->m_CompetitionTotal;
    const int goalsFor = s.m_iCount[CStandingRecord::GoalsFor];
    return {true, s.m_iPoints, s.m_iRegulationWins, goalsFor - s.m_iCount[CStandingRecord::GoalsAgainst],
            goalsFor};
}
} // namespace

bool CompareTeamStandings(const CTeam* a, const CTeam* b)
{
    return StandingsKey(a) > StandingsKey(b);
}

bool CompareTeamLastSeasonStandings(const CTeam* a, const CTeam* b)
{
    return LastSeasonKey(a) > LastSeasonKey(b);
}

bool CompareTeamStandingPosition(const CTeam* a, const CTeam* b)
{
    const int pa = a ? a->m_currentSeason.m_iStandingPosition : INT_MAX;
    const int pb = b ? b->m_currentSeason.m_iStandingPosition : INT_MAX;
    if (pa != pb)
        return pa < pb;
    return TeamIdKey(a) < TeamIdKey(b);
}

bool CompareTeamCompetitionStandings(const CTeam* a, const CTeam* b)
{
    const auto ka = CompetitionKey(a);
    const auto kb = CompetitionKey(b);
    if (ka != kb)
        return ka > kb;
    return TeamIdKey(a) < TeamIdKey(b);
}

bool CompareTeamStrengthSortValue(const CTeam* a, const CTeam* b)
{
    const bool ha = a != nullptr;
    const bool hb = b != nullptr;
    if (ha != hb)
        return ha;
    if (ha && a->m_dStrengthSortValue != b->m_dStrengthSortValue)
        return a->m_dStrengthSortValue > b->m_dStrengthSortValue;
    return TeamIdKey(a) < TeamIdKey(b);
}
