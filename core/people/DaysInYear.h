#pragma once

#include <QDate>

// The days of the date's year, for the daily pay of every player and staff
// member: the calendar is asked once a day, not once a person.
inline int DaysInYear(const QDate& day)
{
    static qint64 julian = 0;
    static int days = 0;
    if (!day.isValid())
        return day.daysInYear();
    if (days == 0 || day.toJulianDay() != julian)
    {
        julian = day.toJulianDay();
        days = day.daysInYear();
    }
    return days;
}
