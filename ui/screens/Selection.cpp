#include "ui/screens/Selection.h"

#include "core/database/DATABASE.h"
#include "core/people/CPerson.h"

Selection g_Selection;

QDate Selection::ScheduleDay() const
{
    return CPerson::Today().addDays(m_iScheduleDaysFromToday);
}

void Selection::ShowScheduleDay(const QDate& day)
{
    const QDate today = CPerson::Today();
    m_iScheduleDaysFromToday = day.isValid() && today.isValid() ? static_cast<int>(today.daysTo(day)) : 0;
}

SortContext Selection::InView() const
{
    SortContext context = SortContext::OfWorld();
    context.m_iCurrentTeamId = m_iCurrentTeamId;
    context.m_pCurrentTeam = DATABASE::GetTeam(m_iCurrentTeamId);
    context.m_pSelectedLeague = DATABASE::GetLeague(m_usSelectedLeagueId);
    return context;
}

void Selection::Follow(WorldChange change)
{
    if (change == WorldChange::Leagues)
        m_usSelectedLeagueId = 0;
}
