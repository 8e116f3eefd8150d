#pragma once

#include <QString>
#include <cstdint>

class CTeam;

// A club's season in small pieces: the standings points a result earns, the
// streak of its latest results, the attendance of its games and the fans'
// yearly review. Only the pages and rules that read them include this header,
// so a change here does not rebuild every user of the club.
namespace TeamStandings
{
// The points a result earns under the rules of the club's league (0 without
// rules), and the matching credit to the club's standings points.
int GetPointsForWin(const CTeam& team);
int GetPointsForOvertimeWin(const CTeam& team);
int GetPointsForShootoutWin(const CTeam& team);
int GetPointsForOvertimeLoss(const CTeam& team);
int GetPointsForShootoutLoss(const CTeam& team);
int GetPointsForDraw(const CTeam& team);
void AddPointsForWin(CTeam& team);
void AddPointsForOvertimeWin(CTeam& team);
void AddPointsForShootoutWin(CTeam& team);
void AddPointsForOvertimeLoss(CTeam& team);
void AddPointsForShootoutLoss(CTeam& team);
void AddPointsForDraw(CTeam& team);
// "W3" or "L2" for the run of the latest results; "-" before the first game.
QString GetStreakText(const CTeam& team);
// The share of the home arena's seats filled in the club's played league
// home games, in whole percent.
int GetAttendancePercent(const CTeam& team);
// Played league games at home (or away) that filled the game's arena.
int CountSellouts(const CTeam& team, bool home);
// Spectators at the club's played league home (or away) games: summed, or
// averaged per game.
int GetAttendanceTotal(const CTeam& team, bool total, bool home);
// The fans' yearly review of the season (the day's work runs it on 30 June,
// once a year): a winning share above the mark raises loyalty and the basis
// attendance, one below lowers them. Two draws, always both.
void UpdateFanLoyalty(CTeam& team);
// The fifth of its conference's standings the club stands in, 1 the top
// fifth .. 5 the bottom one, by its place counted from 0 (the top fifth of
// ten clubs is two clubs); 99 when it is not in the standings.
uint16_t GetStandingsQuintile(const CTeam& team);
} // namespace TeamStandings
