#pragma once

#include <QString>
#include <functional>

class CLeague;
class CPersonnel;
class CPlayer;
class CTeam;

// The work of other parts of the game that the staff rules set off: the
// computer manager's roster work, the playoff queries and
// the draft eligibility. Those parts install their functions here at
// start-up; until then each entry does the neutral thing (no hire), so the
// staff rules run headless and in tests. The playoff queries answer from the
// league's playoffs, the draft eligibility from the draft and its leagues. What the player and league records
// answer themselves (seen ratings, best position, foreigners) is asked of them directly.
struct CPersonnelHooks
{
    // Computer manager: the roster work.
    std::function<void(CTeam*)> checkRoster;
    std::function<int(CTeam*)> countRosterPlayers;

    // Playoffs: whether the league has active playoffs, and the best knockout
    // round a team reached in them (0 champion, 1 final ...; -1 not in them).
    std::function<bool(const CLeague*)> hasPlayoffs;
    std::function<int(const CLeague*, const CTeam*)> bestPlayoffRound;
    // Standings points of the last playoff place minus the team's own.
    std::function<int(const CTeam*)> playoffGap;

    // The player may be picked in the draft: no league of the draft has closed
    // its draft to him, and his age and nation or region fit a group of the
    // draft. The rights and organisation tests stand with the caller.
    std::function<bool(int draftId, const CPlayer*)> isDraftEligible;
};

// The one set of hooks of the program.
CPersonnelHooks& PersonnelHooks();
// A club the staff, draft and season rules hand to the computer gets its
// roster check, done for the manager at the keys (the program's start and the
// tests of new games install it).
void UseComputerRosterCheck();
// Back to the neutral entries (tests).
void ResetPersonnelHooks();
