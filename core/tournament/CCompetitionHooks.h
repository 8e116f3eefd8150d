#pragma once

#include <functional>

class CLeague;
class CTournament;

// What a competition sets off in other parts of the game. The news installs its
// generators here at start-up; until then each entry does nothing, so the
// competitions run headless and in tests.
struct CCompetitionHooks
{
    // The first round of a league's playoffs is placed: the news of the start
    // with its pairings, then the playoff preview.
    std::function<void(CLeague*, CTournament*)> playoffsPlaced;
};

// The one set of hooks of the program.
CCompetitionHooks& CompetitionHooks();
// Back to the neutral entries (tests).
void ResetCompetitionHooks();
