#pragma once

class CGame;

// One club's figures of one played game, summed from the game's events and
// its players' lines of that game.
struct TeamGameSums
{
    int shots = 0, goals = 0, ppGoals = 0, ppChances = 0, pim = 0, hits = 0, faceoffsWon = 0,
        faceoffsTaken = 0, giveaways = 0, takeaways = 0;
};

// side 0 the home club, 1 the away club.
TeamGameSums GetTeamGameSums(const CGame& game, int side);
