#pragma once

#include <QDate>
#include <QSet>
#include <QVector>
#include <functional>

class CGame;
class CLeague;

// The game lists a league's clubs play in: the league's own schedule, then
// its playoffs and pre-playoffs, its relegation rounds and the interleague
// competition (the promotion league's clubs play the relegation of the league
// above). `visit` is handed each list in turn; the walk stops when it returns true.
bool AnyLeagueGameList(const CLeague& league, const std::function<bool(const QVector<CGame>&)>& visit);

// The clubs with a game on that day in one of those lists, played or not: one
// walk over the league's games for all its clubs.
QSet<int> ClubsWithGameOn(const CLeague& league, const QDate& day);
