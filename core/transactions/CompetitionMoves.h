#pragma once

#include <QString>

class CLeague;
class CPersonnel;
class CTournament;

// A league's competitions as its commissioner gives and takes them on the
// league editor's PLAYOFF page: playoffs, pre-playoffs, relegation and an
// interleague tournament. A competition taken out stays in the list with its
// removed mark (records refer to one another by index), and giving the league
// that kind again first brings back its removed record. The tournament is taken
// out after the question "Delete Tournament?" was answered yes.
namespace CompetitionMoves
{
// Why the manager cannot give or take the league's competitions today: he is
// no commissioner, or the league is not in the off-season (a competition
// planned or under way keeps its games). Empty when he can.
QString ChangeRefusal(const CPersonnel* manager, const CLeague* league);

// Why the manager cannot take the competition out: none to take out (missing
// or already removed), he is no commissioner, or its league is not in the
// off-season. Empty when he can.
QString RemoveRefusal(const CPersonnel* manager, const CTournament* competition);

// The competition taken out; false (nothing changed) when refused.
bool Remove(const CPersonnel* manager, CTournament* competition);

// The league's playoffs (or pre-playoffs), relegation or interleague
// tournament: the league's removed one brought back, else a new one named
// "Playoffs", "Pre-Playoffs", "Relegation" or "Tournament". False (nothing
// changed) when refused.
bool AddPlayoffs(const CPersonnel* manager, CLeague& league, bool pre);
bool AddRelegation(const CPersonnel* manager, CLeague& league);
bool AddInterleague(const CPersonnel* manager, CLeague& league);

// The playoffs taken out with the pre-playoffs that lead to them; the
// pre-playoffs alone, the playoffs then starting from the league's table;
// the league's relegation. False (nothing changed) when refused or when the
// league has none.
bool RemovePlayoffs(const CPersonnel* manager, CLeague& league);
bool RemovePrePlayoffs(const CPersonnel* manager, CLeague& league);
bool RemoveRelegation(const CPersonnel* manager, CLeague& league);
} // namespace CompetitionMoves
