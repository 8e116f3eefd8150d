#pragma once

#include "core/people/CSkaterGameEntry.h"

class CGame;
class CGameEvent;

// What one club did in one game, summed from the game's events and the game
// lines of its dressed skaters. The live view's statistics boxes, the
// statistics pop-up and the post-game screens all read their team numbers
// here, so they always agree.
struct TeamGameSums
{
    int shots = 0, goals = 0, ppGoals = 0, ppChances = 0, pim = 0, hits = 0, faceoffsWon = 0,
        faceoffsTaken = 0, giveaways = 0, takeaways = 0;
};

// The sums of one side of the game: 0 the home club, 1 the away club. Shots
// on goal, goals and power-play goals come from the game's events of play
// (the shootout's are none); a power play is a penalty of
// the other club in the three periods or in one of the first five overtime
// periods (the shootout and later overtimes give none); the rest is the sum
// of the game lines of the side's dressed skaters (goalies have none).
TeamGameSums GetTeamGameSums(const CGame& game, int side);

// Every counter of the side's dressed skaters' lines of this game added up,
// for the numbers the short list above leaves out (short-handed goals,
// blocked and missed shots, fights won).
CSkaterGameEntry SumTeamSkaterLines(const CGame& game, int side);

// Whether a penalty event counts as a power play for the other club in a game
// stored before its penalties kept the power plays they gave.
bool CountsAsPowerPlay(const CGameEvent& event);

// A penalty has no place on the rink: the engine writes this mark into its X
// and counts in its Y the power plays it gave the other club, one when the
// other club goes a man up and one more for the second half of a double minor
// begun by a goal. The box score, the game's team lines and the season counts
// all add these up, so each page counts a power play by the same rule.
constexpr uint16_t kPenaltyKeepsPowerPlays = 1;

// The power plays of one side of the game: 0 the home club, 1 the away club.
// Games stored before the mark count one for each penalty of the other club
// (see CountsAsPowerPlay).
int CountPowerPlays(const CGame& game, int side);

// Books one power play of the club on the latest marked penalty of its
// opponent in the game; false when the opponent has none to book it on.
bool CreditPowerPlay(CGame& game, int team);
