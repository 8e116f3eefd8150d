#pragma once

#include <QHash>
#include <QList>

class CLeague;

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
} // namespace NewGame
