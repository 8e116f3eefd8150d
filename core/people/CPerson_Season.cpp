#include "core/people/CPerson.h"

#include "core/sim/CSim.h"

int CPerson::CurrentSeason()
{
    return g_pSim ? g_pSim->World().m_iSeasonYear : CurrentYear();
}

int CPerson::GetAgeInSeason(int year) const
{
    if (year == -1)
        year = CurrentSeason();
    return year - m_dBirthDate.year();
}
