#pragma once

class CTeam;

// True when a ranks before b in the standings: more points, then more
// regulation wins, then the better goal difference. A missing team ranks last.
bool CompareTeamStandings(const CTeam* a, const CTeam* b);
