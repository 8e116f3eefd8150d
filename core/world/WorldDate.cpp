/*
 * Looks the world up at each call, so the answers follow a world that starts or closes.
 */
#include "core/world/WorldDate.h"

#include "core/world/CWorld.h"

QDate WorldToday()
{
    if (const CWorld* world = CurrentWorld())
        return world->GetDate();
    return QDate::currentDate();
}

int WorldSeason()
{
    return CurrentWorld() ? CurrentWorld()->m_iSeasonYear : WorldToday().year();
}
