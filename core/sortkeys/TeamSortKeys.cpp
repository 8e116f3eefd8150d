/*
 * Orders clubs by packing their figures into tuples that compare element by element, with a
 * leading flag that says whether there is a record to rank at all. Comparators built on these keys
 * use greater-than, so larger figures and present clubs come first. Nothing here fills the values:
 * season, history, competition and statistic figures must be in place before a sort and stay
 * unchanged while it runs.
 */
#include "core/sortkeys/TeamSortKeys.h"

#include "core/people/CPerson.h"
#include "core/team/CTeam.h"

#include <climits>
#include <tuple>

namespace TeamSortKeysFileLocal
{
std::tuple<bool, int, int, int> StandingsKey(const CTeam* team)
{
    // The false flag decides before any figure is looked at, so a club with 0 points and a
    // negative goal difference still ranks above a missing one.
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

// (has the entry, points, regulation wins) of last season's archived record.
std::tuple<bool, int, int> LastSeasonKey(const CTeam* team)
{
    const CTeamHistoryEntry* last = team->FindHistoryEntry(CPerson::CurrentYear() - 1);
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
} // namespace TeamSortKeysFileLocal

bool CompareTeamStandings(const CTeam* a, const CTeam* b)
{
    return TeamSortKeysFileLocal::StandingsKey(a) > TeamSortKeysFileLocal::StandingsKey(b);
}

bool CompareTeamLastSeasonStandings(const CTeam* a, const CTeam* b)
{
    // LastSeasonKey dereferences its club, so null has to be settled here first; two nulls give
    // false, as a sort requires of equivalent elements.
    if (!a || !b)
        return a && !b;
    return TeamSortKeysFileLocal::LastSeasonKey(a) > TeamSortKeysFileLocal::LastSeasonKey(b);
}

bool CompareTeamStandingPosition(const CTeam* a, const CTeam* b)
{
    if (!a || !b)
        return a && !b;
    const int pa = a->m_currentSeason.m_iStandingPosition;
    const int pb = b->m_currentSeason.m_iStandingPosition;
    if (pa != pb)
        return pa < pb;
    return a->m_iId < b->m_iId;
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

bool CompareTeamCompetitionStandings(const CTeam* a, const CTeam* b)
{
    const auto ka = TeamSortKeysFileLocal::CompetitionKey(a);
    const auto kb = TeamSortKeysFileLocal::CompetitionKey(b);
    // Figures run greatest first but ids smallest first, so the id stays out of the tuple. With
    // equal points, wins and difference, 60:50 goals beat 50:40 before any id counts.
    if (ka != kb)
        return ka > kb;
    return TeamSortKeysFileLocal::TeamIdKey(a) < TeamSortKeysFileLocal::TeamIdKey(b);
}
