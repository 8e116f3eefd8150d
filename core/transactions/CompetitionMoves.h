#pragma once

#include <QString>

class CPersonnel;
class CTournament;

// A league's competitions as the league editor's commissioner changes them
// outside the editor's form: a competition taken out, after the question
// "Delete Tournament?" was answered yes. The record stays in the list with
// its removed mark, so the editor can bring it back.
namespace CompetitionMoves
{
// Why the manager cannot take the competition out: none to take out (missing
// or already removed), he is no commissioner, or its league is not in the
// off-season (a competition planned or under way keeps its games). Empty when
// he can.
QString RemoveRefusal(const CPersonnel* manager, const CTournament* competition);

// The competition taken out; false (nothing changed) when refused.
bool Remove(const CPersonnel* manager, CTournament* competition);
} // namespace CompetitionMoves
