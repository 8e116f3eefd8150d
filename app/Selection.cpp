/*
 * Builds the view's sort context and puts its league back to 0 when the leagues change.
 */
#include "app/Selection.h"

SortContext Selection::InView() const
{
    return ShownContext(m_iCurrentTeamId, m_usSelectedLeagueId);
}

void Selection::Follow(WorldChange change)
{
    if (change == WorldChange::Leagues)
        m_usSelectedLeagueId = 0;
}
