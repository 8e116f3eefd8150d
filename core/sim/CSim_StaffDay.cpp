// The first phases of the day's work: every staff member's day, then the
// clubs that lost their general manager hire a new one.
#include "core/sim/CSim.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/development/ScoutWeek.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"

void CSim::RunStaffDay()
{
    const QDate today = m_World.GetDate();
    for (CPersonnel* person : g_Personnel)
    {
        if (!person)
            continue;
        CTeam* team = DATABASE::GetTeam(person->GetTeamId());
        CLeague* league = team ? team->GetLeague() : nullptr;

        // Scouts of the human managers' clubs report once a week, counted from
        // the day their job began; nobody scouts over the summer.
        if (team && team->m_bHumanManaged && person->GetRole() == CPersonnel::RoleScout &&
            today.month() != 7 && today.month() != 8 && person->m_dScoutJobStart.isValid() &&
            person->m_dScoutJobStart.daysTo(today) % 7 == 0)
            ScoutWeek::Do(*person);

        if (person->GetTeamId() > -1)
            person->PayDailySalary();

        // The league's first game date, a walk over its schedule, is asked last.
        if (league && person->GetRole() == CPersonnel::RoleOwner && today.day() == 1 &&
            league->IsFullyManaged() && person != m_Day.manager &&
            league->GetSeasonPhase() == CLeague::PhaseRegularSeason &&
            league->GetFirstGameDate().daysTo(today) > 14)
            person->UpdateOwnerConfidence(false, m_Day.manager);
    }
}

void CSim::HireVacantGeneralManagers()
{
    for (CTeam* team : g_Teams)
    {
        if (!team || !team->m_bActive || team->m_iGeneralManagerId != -1)
            continue;
        const CLeague* league = team->GetLeague();
        if (league && league->IsFullyManaged())
            CTeam::KiHireGeneralManagerChain(team, true);
    }
}
