#pragma once

#include <QPair>
#include <QString>

class CLeague;

// The league comparators: true when the first league sorts before the second.
// A missing league, or one whose value is no number, sorts after every league.

// The league's name in text order.
bool CompareLeagueName(const CLeague* a, const CLeague* b);
// The league value: Desc the strongest league first, Asc the weakest.
bool CompareLeagueValueAsc(const CLeague* a, const CLeague* b);
bool CompareLeagueValueDesc(const CLeague* a, const CLeague* b);
// A league with a key the caller worked out for it: the greatest key first.
bool CompareKeyedLeagueDesc(const QPair<double, CLeague*>& a, const QPair<double, CLeague*>& b);

// A division of the league's division choice (its name and slot) by name in
// text order, character code by character code.
bool CompareDivisionName(const QPair<QString, int>& a, const QPair<QString, int>& b);
