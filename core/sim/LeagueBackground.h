#pragma once

#include <vector>

class CLeague;
class CPlayer;

// The matchdays of leagues played in the background: every player of their
// clubs gets the statistics of one game without the match engine. When a
// matchday is due is the league's own clock (CLeague::AccrueBackgroundMatchdays).
namespace LeagueBackground
{
// Per club id, the players who play for it, in player-list order: built once
// a day and shared by the day's background matchdays.
using TeamRosters = std::vector<std::vector<CPlayer*>>;
void BuildTeamRosters(TeamRosters& out);
// Plays the due matchday of a background league (at most one a day); true
// when one was played. rosters may be null.
bool PlayDueBackgroundMatchday(CLeague& league, int month, const TeamRosters* rosters);
// A skater's penalty count of a background matchday split into misconducts,
// majors and minors (odd remainders on a coin).
struct BackgroundPenalties
{
    int misconducts = 0;
    int majors = 0;
    int minors = 0;
};
BackgroundPenalties SplitBackgroundPenalties(int n);
// One background matchday (1-based) for every club of the league: the
// skaters' and goalies' statistics of one game. Without rosters the players
// are bucketed here.
void SimulateBackgroundMatchday(CLeague& league, int matchday, const TeamRosters* rosters = nullptr);
} // namespace LeagueBackground
