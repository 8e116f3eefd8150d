/*
 * Tests for a human manager who handles the area; the club overload runs that test first, as it
 * rejects null before GetTeamId.
 */
#include "core/team/ManagerAtTheKeys.h"

#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"

bool ManagerDoesItHimself(const CPersonnel* manager, uint16_t area)
{
    return manager && manager->m_bHumanManager && manager->HandlesArea(area);
}

bool ManagerDoesItHimself(const CPersonnel* manager, const CTeam& club, uint16_t area)
{
    return ManagerDoesItHimself(manager, area) && manager->GetTeamId() == club.GetId();
}
