#pragma once

#include <QList>
#include <QVector>

class CGame;
class CLeague;

// How a club fared in its league's playoffs, for the rules of its season's
// turn: the local TV deal, the budgets and the board's review. The
// competitions stand above the clubs, so these are defined beside them, in
// core/tournament/TeamPlayoffs.cpp; only the rules that read them include
// this header.
namespace TeamPlayoffs
{
// Whether the league holds playoffs (its own, not the pre-playoffs); false
// without a league.
bool HasPlayoffs(const CLeague* league);
// The furthest round the club reached in the league's playoffs, from 0; -1
// when it did not take part or the league holds none.
int BestRoundReached(const CLeague* league, int team);
// Whether the club won the league's playoffs.
bool WonPlayoffs(const CLeague* league, int team);
// The games of the league's pre-playoffs, then those of its playoffs; a
// competition the league does not hold gives none.
QList<const QVector<CGame>*> PlayoffGames(const CLeague* league);
} // namespace TeamPlayoffs
