#pragma once

#include "core/sim/NewGameFolder.h"

#include <QString>
#include <cstdint>
#include <functional>

class CPerson;
class CPersonnel;
class CTeam;

// The last steps of a new game: the human managers' records and the run that
// turns a freshly loaded world into the game the user plays.
namespace NewGame
{
// The name every new human manager starts with.
inline constexpr const char* kDefaultFirstName = "Joe";
inline constexpr const char* kDefaultLastName = "Average";
// The nation a new human manager starts with.
inline constexpr uint16_t kDefaultNation = 174;

enum class NamePart
{
    First,
    Last,
    Nick
};
// Gives the person the name through the name pool: an existing entry of that
// text is reused, a missing one is added. An empty nick name clears it.
void SetPoolName(CPerson& person, NamePart part, const QString& text);

// The club a new game's human manager chose to start with; -1 unemployed.
int StartTeamOf(const CPersonnel& manager);
void SetStartTeam(CPersonnel& manager, int team);

// Appends a human manager to the staff list: his index as id, no start club,
// the default nation and name and the fourteen standard training schedules
// (StandardTrainingSchedules, shared with the fictional league's coaches).
CPersonnel* AppendHumanManager();

// How the long runs report: the new-game set-up's progress (a bar with a
// maximum, a step with its text, the end; the progress hook runs after each).
using Progress = NewGameProgress;

// Scouting passes of the club over the players whose organisation plays in its
// league: four passes on its own players, one to three on the others; the
// reports are then compared with the club's roster. `report` is called with
// the player's list position at every multiple of `stepSize`. A club without
// a free scout gets no reports (false then).
bool ScoutLeagueForTeam(CTeam& team, int stepSize, const std::function<void(int position)>& report);

// The club's first pass for a human manager who takes it over during a game:
// a bar of player count / 100 steps, "Create Scouting Reports".
void ScoutLeagueForNewManager(CTeam& team, const Progress& progress);

// True when another human manager than `manager` runs the club.
bool HasOtherHumanManager(const CTeam& team, const CPersonnel* manager);

// Finishes a new game started from a quick-start set, a fictional league or
// the historical start: installs the human managers at their clubs, makes job
// offers to one who starts unemployed, sets the owners' confidence, prepares
// players, clubs, leagues, the scouting reports and the draft classes for the
// first season, saves the game and sets the injury frequencies.
// `shownManager` is the staff index of the manager the user set up last; he
// becomes the active manager when he is the only human one. False when the
// save failed (the world is finished all the same).
bool FinishNewGame(int shownManager, const Progress& progress);
} // namespace NewGame
