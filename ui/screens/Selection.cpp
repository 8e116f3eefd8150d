#include "ui/screens/Selection.h"

#include "core/database/DATABASE.h"
#include "core/people/CPerson.h"

Selection g_Selection;

SortContext ShownContext(int club, int league)
{
    SortContext context = SortContext::OfWorld();
    context.m_iCurrentTeamId = club;
    context.m_pCurrentTeam = DATABASE::GetTeam(club);
    context.m_pSelectedLeague = DATABASE::GetLeague(league);
    return context;
}

SortContext Selection::InView() const
{
    return ShownContext(m_iCurrentTeamId, m_usSelectedLeagueId);
}

void Selection::Follow(WorldChange change)
{
    if (change == WorldChange::Leagues)
        m_usSelectedLeagueId = 0;
}
