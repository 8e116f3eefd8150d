#include "core/people/CPerson.h"

#include "core/sim/CSim.h"

int CPerson::GetAgeInSeason(int year) const
{
    if (year == -1)
        year = g_pSim ? g_pSim->World().m_iSeasonYear : CurrentYear();
    return year - m_dBirthDate.year();
}
