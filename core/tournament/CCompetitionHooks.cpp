#include "core/tournament/CCompetitionHooks.h"

#include "core/league/CAward.h"

namespace CCompetitionHooksLocal
{
CCompetitionHooks MakeNeutralHooks()
{
    CCompetitionHooks h;
    // The award rules run headless as well, so they are the standing entry.
    h.determineAwardWinners = [](CAward& award, CLeague& league) { award.DetermineWinners(&league); };
    return h;
}
} // namespace CCompetitionHooksLocal

CCompetitionHooks& CompetitionHooks()
{
    static CCompetitionHooks hooks = CCompetitionHooksLocal::MakeNeutralHooks();
    return hooks;
}

void ResetCompetitionHooks()
{
    CompetitionHooks() = CCompetitionHooksLocal::MakeNeutralHooks();
}
