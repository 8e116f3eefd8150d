/*
 * Holds the one selection and derives a sort context from its club and league.
 */
#include "ui/screens/Selection.h"

#include "core/database/DATABASE.h"
#include "core/people/CPerson.h"

Selection g_Selection;

SortContext Selection::InView() const
{
    return ShownContext(m_iCurrentTeamId, m_usSelectedLeagueId);
}

void Selection::Follow(WorldChange change)
{
    // The club in view is kept even then.
    if (change == WorldChange::Leagues)
        m_usSelectedLeagueId = 0;
}
