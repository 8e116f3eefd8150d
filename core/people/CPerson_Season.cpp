/*
 * Takes age as the season's year less the birth date's year, whatever the birthday.
 */
#include "core/people/CPerson.h"

#include "core/world/WorldDate.h"

int CPerson::CurrentSeason()
{
    return WorldSeason();
}

int CPerson::GetAgeInSeason(int year) const
{
    if (year == -1)
        year = CurrentSeason();
    return year - CalendarYear(m_dBirthDate);
}
