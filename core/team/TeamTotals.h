#pragma once

class CGame;
class CGoalieGameEntry;
class CSkaterGameEntry;
class CStandingRecord;
class CTeam;

// A finished game's player lines booked into the club's statistics: the
// goals, assists, shots, hits and the rest that the team statistics show.
// Results and points are the game result's business, never a player's.
namespace TeamTotals
{
// The record a game of the club goes into: its season statistics for a league
// game, its record of the competition (made when missing) for a competition
// game; none for a preseason game.
CStandingRecord* RecordOfGame(CTeam& club, const CGame& game);

// One skater's line of the game, into his club's record.
void AddSkaterGame(CStandingRecord& record, const CSkaterGameEntry& line);
// One goalie's line: the goals he let in, those into the net he left for an
// extra attacker included, and his penalties.
void AddGoalieGame(CStandingRecord& record, const CGoalieGameEntry& line);
// An opponent's power-play and short-handed goals, as goals the club let in
// while a man short or a man up.
void AddSpecialTeamsGoalsAgainst(CStandingRecord& record, const CSkaterGameEntry& opponentLine);
// The goal that decided a shootout: one for the winner, one against the loser.
void AddShootoutDecider(CStandingRecord& record, bool won);
} // namespace TeamTotals
