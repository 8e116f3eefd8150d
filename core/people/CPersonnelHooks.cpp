/*
 * Provides the program's single set of staff hooks, filled with neutral entries until others are
 * assigned through the returned reference. The neutral playoff entries ask the league's own
 * tournament, while the roster entries do nothing or count 0.
 */
#include "core/people/CPersonnelHooks.h"

#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"

namespace
{
CPersonnelHooks MakeNeutralHooks()
{
    CPersonnelHooks h;
    h.checkRoster = [](CTeam*) {};
    h.countRosterPlayers = [](CTeam*) { return 0; };
    h.hasPlayoffs = [](const CLeague* league) { return league && league->GetPlayoffs(false); };
    h.bestPlayoffRound = [](const CLeague* league, const CTeam* team) -> int
    {
        const CTournament* playoffs = league && team ? league->GetPlayoffs(false) : nullptr;
        if (!playoffs)
            return -1;
        // The winner is tested first and gives 0; any other team gets its best round reached.
        return playoffs->GetWinnerId(false) == team->m_iId ? 0 : playoffs->GetBestRoundReached(team->m_iId);
    };
    h.playoffGap = [](const CTeam* team) -> int
    {
        const CLeague* league = team ? team->GetLeague() : nullptr;
        const CTournament* playoffs = league ? league->GetPlayoffs(false) : nullptr;
        // A missing team, league or playoffs gives a gap of 0.
        return playoffs ? playoffs->GetPlayoffGap(*team) : 0;
    };
    h.isDraftEligible = [](int, const CPlayer*) { return true; };
    return h;
}
} // namespace

CPersonnelHooks& PersonnelHooks()
{
    // Built on the first call, so a caller never meets unfilled hooks, even during start-up.
    static CPersonnelHooks hooks = MakeNeutralHooks();
    return hooks;
}

void ResetPersonnelHooks()
{
    // Assigns into the same object, so references taken earlier stay valid.
    PersonnelHooks() = MakeNeutralHooks();
}
