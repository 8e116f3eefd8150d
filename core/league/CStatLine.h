#pragma once

class CSkaterTotals;
class CSkaterSeasonLine;
class CGoalieTotals;
class CGoalieSeasonLine;

// Adds season lines into totals blocks: the leaderboards, award votes and the
// player's own sums all total lines this one way.
class CStatLine
{
public:
    // Copies the line's season, team, league, kind and competition into the block,
    // adds its counters and recomputes the derived values.
    static void AccumulateSkater(CSkaterTotals& totals, const CSkaterSeasonLine& line);
    static void AccumulateGoalie(CGoalieTotals& totals, const CGoalieSeasonLine& line);
};
