#pragma once

class CTeam;

// True when a ranks before b in the standings: more points, then more
// regulation wins, then the better goal difference. A missing team ranks last.
bool CompareTeamStandings(const CTeam* a, const CTeam* b);
// Last season's order: by each team's archived season of the year before this
// one, more points first, then more regulation wins. A team without that
// season ranks after every team with one; a missing team ranks last.
bool CompareTeamLastSeasonStandings(const CTeam* a, const CTeam* b);
// The stored standings position, the smaller first, then the lower club id; a
// missing team ranks last.
bool CompareTeamStandingPosition(const CTeam* a, const CTeam* b);
// The club's stat value (the last ranking by a statistic, or the strength the
// competitions sort by), the greater (smaller) first; a missing team ranks last
// in both.
bool CompareTeamStatValueDesc(const CTeam* a, const CTeam* b);
bool CompareTeamStatValueAsc(const CTeam* a, const CTeam* b);
// A competition table on the clubs' competition totals: more points, then more
// regulation wins, the better goal difference, more goals for, then the lower
// club id. A missing club ranks last.
bool CompareTeamCompetitionStandings(const CTeam* a, const CTeam* b);
