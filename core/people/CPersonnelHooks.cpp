#include "core/people/CPersonnelHooks.h"

#include "core/development/CScoutReport.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
// Until the scouting part writes full reports, a report still records who
// looked at the player, when, and how closely.
void WriteBasicScoutReport(CScoutReport* report, CPlayer* player, CTeam* team, CPersonnel* scout, bool)
{
    if (!report || !player || !team)
        return;
    report->m_iTeamId = team->m_iId;
    report->m_iPlayerId = player->m_iId;
    report->m_iScoutId = scout ? scout->m_iId : -1;
    report->m_dateUpdated = CPerson::Today();
    report->m_bComplete = report->m_usLevel > 1;
    if (report->m_usLevel < 4)
        ++report->m_usLevel;
}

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
    h.writeScoutReport = WriteBasicScoutReport;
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
