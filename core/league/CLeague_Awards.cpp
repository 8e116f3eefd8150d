// The season's awards of a league, decided once the part of the season they
// honour is over.
#include "core/league/CLeague.h"

void CLeague::DecideAwards(bool afterRegularSeason)
{
    for (CAward& award : m_vAwards)
        if (award.m_bAutoDecide && award.m_bAfterRegularSeason == afterRegularSeason)
            award.DetermineWinners(this);
}
