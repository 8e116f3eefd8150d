#pragma once

#include <QHash>
#include <QList>

class CLeague;
class CRules;
class QString;

// The choice of the leagues a new game plays game by game, made after the
// set is loaded and before the managers are set up.
namespace NewGame
{
// The leagues the choice lists: active and played game by game.
QList<CLeague*> PlayableLeagues();

// Every league's "played game by game" flag, by league index.
QHash<int, bool> PlayableFlags();

// The switched-off leagues go quiet: their competitions are removed, their
// events disabled, their schedules and franchise rosters cleared; a
// competition fed by one of them takes its clubs from the table instead. The
// leagues kept on, among `listed` and every league whose flag differs from
// `before`, get their competitions placed after their last game.
void ApplyPlayableLeagues(const QList<CLeague*>& listed, const QHash<int, bool>& before);

// The league is played game by game, or in the background.
void SetLeaguePlayable(CLeague& league, bool playable);
// How much of the league the new world takes from the database (its detail
// level, 0 the most).
void SetDetailLevel(CLeague& league, int level);
// Every nation of the new world shows its flag from the custom folder or the
// installation's.
void LoadFlags(const QString& customFolder);

// A fictional league: the engine plays it by its rules' figures (goals,
// penalties and assists per game, the engine's factor).
void PlayByRulesFigures(CLeague& league, const CRules& rules);
// The minor league never pays more than the major league at any level.
void HoldContractBasisWithin(CLeague& minor, const CLeague& major);
// The schedule follows from the chosen structure: each club's games.
void SetSeasonGames(CRules& rules, int games);
} // namespace NewGame
