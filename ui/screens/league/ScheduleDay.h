#pragma once

#include <QDate>

// The day a league schedule shows, kept as a distance from today: a schedule
// refreshed after a simulated day keeps its distance from the new today, and
// a fresh one shows today.
struct ScheduleDay
{
    int m_iDaysFromToday = 0;

    QDate Day() const;
    // Shows the given day; an invalid day shows today.
    void Show(const QDate& day);
};
