#pragma once

#include <functional>

class CAward;
class CLeague;

// Work of other parts of the game that a decided final sets off. Those parts
// install their functions here at start-up; until then each entry does the
// neutral thing, so competitions run headless and in tests.
struct CCompetitionHooks
{
    // Picks and files the season's winners of an award decided after the
    // playoffs (the award winners' rules).
    std::function<void(CAward&, CLeague&)> determineAwardWinners;
};

// The one set of hooks of the program.
CCompetitionHooks& CompetitionHooks();
// Back to the neutral entries (tests).
void ResetCompetitionHooks();
