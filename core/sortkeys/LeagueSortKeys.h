#pragma once

class CLeague;

// True when a ranks before b by strength: the higher league value first. A
// missing league, or one whose value is no number, ranks last.
bool CompareLeagueValue(const CLeague* a, const CLeague* b);
