/*
 * Keeps one program-wide hook set, built on first use; its default entry is a do-nothing lambda,
 * since calling an empty std::function throws.
 */
#include "core/tournament/CCompetitionHooks.h"

namespace CCompetitionHooksLocal
{
CCompetitionHooks MakeNeutralHooks()
{
    CCompetitionHooks h;
    h.determineAwardWinners = [](CAward&, CLeague&) {};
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
    // Assigns into the existing set, so references obtained earlier stay valid and see the neutral
    // entry.
    CompetitionHooks() = CCompetitionHooksLocal::MakeNeutralHooks();
}
