#include "core/world/WorldDate.h"

#include "core/world/CWorld.h"

QDate WorldToday()
{
    if (CurrentWorld())
        return CurrentWorld()->GetDate();
    return QDate::currentDate();
}

int WorldSeason()
{
    return CurrentWorld() ? CurrentWorld()->m_iSeasonYear : WorldToday().year();
}
