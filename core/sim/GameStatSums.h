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

// Whether a penalty event counts as a power play for the other club.
bool CountsAsPowerPlay(const CGameEvent& event);
