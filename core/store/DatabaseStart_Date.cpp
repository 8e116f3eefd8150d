#include "core/store/DatabaseStart.h"

#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/world/CWorld.h"

QDate DatabaseStart::OpeningDate()
{
    // A database holds no results of its season: the new world stands on the
    // day before the first game of its season, with every game ahead of it.
    QDate first;
    for (const CLeague* league : g_Leagues)
    {
        if (!league || !league->IsActive() || !league->IsFullyManaged())
            continue;
        for (const CGame& game : league->m_vSchedule)
            if (game.m_dDate.isValid() && (!first.isValid() || game.m_dDate < first))
                first = game.m_dDate;
    }
    return first.isValid() ? first.addDays(-1) : QDate();
}

int DatabaseStart::NewWorldSeason()
{
    return CWorld().m_iSeasonYear;
}

void DatabaseStart::DateTheWorld()
{
    const QDate opening = OpeningDate();
    if (!CurrentWorld() || !opening.isValid())
        return;
    CurrentWorld()->SetCurrentDate(opening);
    CurrentWorld()->m_iSeasonYear = opening.month() >= 7 ? opening.year() : opening.year() - 1;
}
