/*
 * Finds the club and league a list belongs to through its parent widgets and turns them into a
 * sort context.
 */
#include "ui/tables/ListScope.h"

#include "core/database/DATABASE.h"
#include "core/sortkeys/SortKey.h"
#include "ui/screens/ScreenBase.h"

ListScope ListScope::Of(const QWidget* list)
{
    // Starts at the list itself and climbs; the nearest screen decides, even if further screens
    // enclose it.
    for (const QWidget* widget = list; widget; widget = widget->parentWidget())
        if (const auto* screen = qobject_cast<const ScreenBase*>(widget))
            return screen->ShownScope();
    return {};
}

SortContext ListScope::Sorting() const
{
    return ShownContext(club, league);
}

SortContext ShownContext(int club, int league)
{
    SortContext context = SortContext::OfWorld();
    context.m_iCurrentTeamId = club;
    context.m_pCurrentTeam = DATABASE::GetTeam(club);
    context.m_pSelectedLeague = DATABASE::GetLeague(league);
    return context;
}
