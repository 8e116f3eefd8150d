#pragma once

class CTeam;

// True when a ranks before b in the standings: more points, then more
// regulation wins, then the better goal difference. A missing team ranks last.
bool CompareTeamStandings(const CTeam* a, const CTeam* b);
// The same by last season's archived points, then regulation wins; a club
// without last season's entry ranks after every club that has one.
bool CompareTeamLastSeasonStandings(const CTeam* a, const CTeam* b);
// The better (lower) standing position first, then the lower club id.
bool CompareTeamStandingPosition(const CTeam* a, const CTeam* b);
// A competition table on the clubs' competition totals: more points, then more
// regulation wins, the better goal difference, more goals for, then the lower
// club id. A missing club ranks last.
bool CompareTeamCompetitionStandings(const CTeam* a, const CTeam* b);
// The higher strength sort value first, then the lower club id.
bool CompareTeamStrengthSortValue(const CTeam* a, const CTeam* b);
