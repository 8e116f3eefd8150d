/*
 * Steers a run of days through shared state: the manager's status, where a stop request is one
 * value among others, and the world's target date and expansion flag.
 */
#include "core/sim/RunControl.h"

#include "core/people/CPersonnel.h"
#include "core/world/CWorld.h"

namespace RunControl
{
void SetTarget(CWorld& world, const QDate& target)
{
    world.m_dSimTarget = target;
}

void Stop(CPersonnel* manager)
{
    if (manager)
        manager->RequestStop();
}

void Start(CPersonnel& manager)
{
    if (manager.GetManagerStatus() == CPersonnel::kStopRequested)
        manager.SetManagerStatus(0);
}

bool StopAsked(const CPersonnel& manager)
{
    return manager.GetManagerStatus() == CPersonnel::kStopRequested;
}

QDate ExpansionDay()
{
    return QDate(2015, 7, 1);
}

bool ExpansionOffered(const CWorld& world)
{
    // The date must match exactly: on 2 July a flag still set offers nothing.
    return world.m_iWorldKind == 0 && world.m_bExpandIn2015 && world.GetDate() == ExpansionDay();
}

void ExpansionOfferMade(CWorld& world)
{
    world.m_bExpandIn2015 = false;
}
} // namespace RunControl
