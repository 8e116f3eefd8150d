#include "core/tournament/CCompetitionHooks.h"

namespace CompetitionHooksLocal
{
CCompetitionHooks MakeNeutralCompetitionHooks()
{
    CCompetitionHooks h;
    h.playoffsPlaced = [](CLeague*, CTournament*) {};
    return h;
}
} // namespace CompetitionHooksLocal

CCompetitionHooks& CompetitionHooks()
{
    static CCompetitionHooks hooks = CompetitionHooksLocal::MakeNeutralCompetitionHooks();
    return hooks;
}

void ResetCompetitionHooks()
{
    CompetitionHooks() = CompetitionHooksLocal::MakeNeutralCompetitionHooks();
}
