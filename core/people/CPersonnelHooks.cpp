#include "core/people/CPersonnelHooks.h"

#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
CPersonnelHooks MakeNeutralHooks()
{
    CPersonnelHooks h;
    h.hireGeneralManager = [](CTeam*) -> CTeam* { return nullptr; };
    h.hireHeadCoach = [](CTeam*) -> CTeam* { return nullptr; };
    h.assignScouts = [](CTeam*) {};
    h.checkRoster = [](CTeam*) {};
    h.countRosterPlayers = [](CTeam*) { return 0; };
    h.hasPlayoffs = [](const CLeague*) { return false; };
    h.bestPlayoffRound = [](const CLeague*, const CTeam*) { return -1; };
    h.playoffGap = [](const CTeam*) { return 0; };
    h.isDraftEligible = [](int, const CPlayer*) { return true; };
    return h;
}
} // namespace

CPersonnelHooks& PersonnelHooks()
{
    static CPersonnelHooks hooks = MakeNeutralHooks();
    return hooks;
}

void ResetPersonnelHooks()
{
    PersonnelHooks() = MakeNeutralHooks();
}
