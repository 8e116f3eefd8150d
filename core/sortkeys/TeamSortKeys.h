#pragma once

class CTeam;

// The club comparators: true when the first club sorts before the second. A
// missing club sorts after every club; clubs with equal keys are equivalent.
// They read the club, so they are defined beside it, in core/team/TeamSortKeys.cpp.

// The league standings: more points, then more regulation wins, then the better
// goal difference.
bool CompareTeamStandings(const CTeam* a, const CTeam* b);
// Last season's standings from the clubs' history: more points, then more
// regulation wins; a club without last season's entry after every club with one.
bool CompareTeamLastSeasonStandings(const CTeam* a, const CTeam* b);
// A competition table over the competition totals the caller summed: points,
// regulation wins, goal difference, goals for, then the lower club index.
bool CompareTeamCompetitionStandings(const CTeam* a, const CTeam* b);
// The stored standings position, first place first.
bool CompareTeamStandingPosition(const CTeam* a, const CTeam* b);

// Work values that the caller fills just before the sort.
bool CompareTeamSortValueDesc(const CTeam* a, const CTeam* b);
bool CompareTeamSortValueAsc(const CTeam* a, const CTeam* b);
// m_iWorkValue, smallest first.
bool CompareTeamWorkValue(const CTeam* a, const CTeam* b);
// m_dStatValue.
bool CompareTeamStatValueDesc(const CTeam* a, const CTeam* b);
bool CompareTeamStatValueAsc(const CTeam* a, const CTeam* b);
// m_dWorkScore, greatest first.
bool CompareTeamWorkScore(const CTeam* a, const CTeam* b);
// m_dDistance, nearest first: CTeam::CompareDistanceAscending, defined with
// these keys.

// The full name as it reads now, in text order.
bool CompareTeamFullName(const CTeam* a, const CTeam* b);
