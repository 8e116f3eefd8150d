/*
 * Converts between a calendar date and its distance from today; an invalid date becomes distance
 * 0.
 */
#include "ui/screens/league/ScheduleDay.h"

#include "core/people/CPerson.h"

QDate ScheduleDay::Day() const
{
    return CPerson::Today().addDays(m_iDaysFromToday);
}

void ScheduleDay::Show(const QDate& day)
{
    const QDate today = CPerson::Today();
    m_iDaysFromToday = day.isValid() && today.isValid() ? static_cast<int>(today.daysTo(day)) : 0;
}
