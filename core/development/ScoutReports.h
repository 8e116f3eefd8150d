#pragma once

#include <QList>

#include <functional>

class CPersonnel;
class CPlayer;
class CTeam;

// When clubs scout: the calling rules of the full scouting pass for the events
// that set it off (a player joins a club, a game ends, training or decline
// changed a player, a manager starts with a club). Each finds the club's report
// or makes it, and runs its passes with the club's scout.
namespace ScoutReports
{
// Who scouts for the club: its best scout by ability evaluation, else the staff
// member whose view the club uses (CTeam::GetCoachIndex); null when it has
// neither, and then no pass is run.
CPersonnel* ScoutOf(const CTeam& team);

// Passes a club runs on a player it takes in: 4 when it holds his contract or
// he plays for it, otherwise 1, 2 or 3 (one draw).
int PassCount(const CPlayer& player, const CTeam& team);

// Find-or-create and run: passes with today's date, the first pass of a new
// report starting from the player's own scouting error.
void ScoutPlayer(CPlayer& player, CTeam& team, int passes);

// A player who comes to play for a club with a human manager: the club knows
// its own players, so one it holds no report on gets the four passes of an
// own player at once (his ratings are never "no info" on its roster).
void KnowNewPlayer(CPlayer& player, CTeam& team);

// After training or decline changed his ratings: every club with a report on
// him and a human manager rewrites it in one pass; the report's date stays.
void RefreshHumanReports(CPlayer& player);

// After a game: each human-managed side scouts every player who took part once.
void ScoutGamePlayers(CTeam* home, CTeam* away, const QList<CPlayer*>& players);

// After his ratings were replaced (player editor, a historical season's new
// ratings): each human-managed club with a report on him steps the report's
// level back by one and scouts him once again, dated today.
void RescoutChangedPlayer(CPlayer& player);

// A human manager starts with or takes over the club: it scouts every active
// player whose contract is held in its league, then compares the lot with its
// own players. The run is long in a large world: progress, when given, hears
// the number of steps (one per hundred players of the list) first and then
// each step as it starts, and the interface gets a breath at every step.
struct Progress
{
    std::function<void(int steps)> open;
    std::function<void(int step)> step;
};
void ScoutLeagueForNewManager(CTeam& team, const Progress& progress = {});

// The comparison texts of every report of the club, rewritten after many of its
// reports changed at once.
void WriteTeamSummaries(const CTeam& team);
} // namespace ScoutReports
