/*
 * Carries out a manager's scouting orders by checking them first and then passing them on to the
 * scout's or club's own methods. Orders to one scout go through IsClubScout, orders to the whole
 * club through MayDirect. A refused order returns false before anything is touched or reported. An
 * accepted one ends in Reported, after the change has been made.
 */
#include "core/transactions/ScoutingMoves.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/world/WorldChange.h"

namespace ScoutingMovesLocal
{
bool IsClubScout(const CPersonnel* staff)
{
    return staff && staff->GetRole() == CPersonnel::RoleScout && staff->GetTeamId() >= 0;
}

// Returns true so that an order can report and succeed in one return statement.
bool Reported()
{
    ReportWorldChange(WorldChange::Scouting);
    return true;
}
} // namespace ScoutingMovesLocal

using namespace ScoutingMovesLocal;

namespace ScoutingMoves
{
bool MayDirect(const CTeam* club, const CPersonnel* manager)
{
    // Ownership is compared by club number, not by role.
    return club && manager && manager->m_iTeamId == club->m_iId;
}

bool Assign(CPersonnel* scout, const Job& job)
{
    if (!IsClubScout(scout))
        return false;
    scout->AssignScoutJob(job.region, job.league, job.team, job.draft, job.minBirthYear, job.maxBirthYear,
                          job.position, job.rightsOnly, job.focusAbility, job.minAbility, job.maxAbility,
                          job.minPotential, job.maxPotential, job.days, job.rescanWeekly, job.noForeigners,
                          job.shortlist, job.interval, job.freeAgents);
    return Reported();
}

bool Recall(CPersonnel* scout)
{
    if (!IsClubScout(scout))
        return false;
    scout->ClearScoutJob();
    return Reported();
}

bool AssignAll(CTeam* club, const CPersonnel* manager)
{
    if (!MayDirect(club, manager))
        return false;
    club->KiAssignScouts();
    return Reported();
}

bool RecallAll(CTeam* club, const CPersonnel* manager)
{
    if (!MayDirect(club, manager))
        return false;
    club->ClearScoutJobs();
    return Reported();
}
} // namespace ScoutingMoves
