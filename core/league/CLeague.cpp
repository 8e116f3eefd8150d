#include "core/league/CLeague.h"

QDate CLeague::GetFirstGameDate() const
{
    QDate first(2999, 1, 1);
    for (const CGame& game : m_vSchedule)
        if (game.m_dDate.isValid() && game.m_dDate < first)
            first = game.m_dDate;
    return first;
}

QDate CLeague::GetLastGameDate() const
{
    QDate last(1900, 1, 1);
    for (const CGame& game : m_vSchedule)
        if (game.m_dDate.isValid() && game.m_dDate > last)
            last = game.m_dDate;
    return last;
}
