/*
 * Turns the league's value into one of five prestige steps from 0 to 65.
 */
#include "core/league/CLeague.h"

int CLeague::GetPrestigeLevel() const
{
    if (m_dLeagueValue == 1.0)
        return 65;
    if (m_dLeagueValue >= 0.75)
        return 55;
    if (m_dLeagueValue >= 0.5)
        return 40;
    if (m_dLeagueValue >= 0.25)
        return 20;
    return 0;
}
