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

    // Merges one season line into another (a player's lines of one league
    // into one): the season, team, league, kind, sequence and competition of
    // the line added, every counter and ice time summed at the counters' limits.
    // A season line keeps no derived values, so nothing is recomputed.
    static void AddSkaterLine(CSkaterSeasonLine& into, const CSkaterSeasonLine& line);
    static void AddGoalieLine(CGoalieSeasonLine& into, const CGoalieSeasonLine& line);
};
