#pragma once

class CLeague;

// A league's game engine averages as its settings page edits them: the goals
// a game, the assists a goal and the penalties a game its games are played
// to. They are kept in the league's rules and the league plays by them.
namespace LeagueRules
{
constexpr double kGoalsPerGameMin = 1.0;
constexpr double kGoalsPerGameMax = 15.0;
constexpr double kAssistsPerGoalMax = 2.0;
constexpr double kPenaltiesPerGameMax = 100.0;

struct EngineAverages
{
    double goalsPerGame = 0;
    double assistsPerGoal = 0;
    double penaltiesPerGame = 0;
};

// The averages saved into the league's rules and the league, each kept
// within its range (goals 1 to 15, assists 0 to 2, penalties 0 to 100);
// false (nothing changed) for a league without rules.
bool Apply(CLeague& league, const EngineAverages& averages);
} // namespace LeagueRules
