#include "core/people/CPerson.h"

#include "core/world/CWorld.h"

int CPerson::CurrentSeason()
{
    return CurrentWorld() ? CurrentWorld()->m_iSeasonYear : CurrentYear();
}

int CPerson::GetAgeInSeason(int year) const
{
    if (year == -1)
        year = CurrentSeason();
    return year - m_dBirthDate.year();
}
