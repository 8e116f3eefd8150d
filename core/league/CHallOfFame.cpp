// The hall of fame's list of inductees (its year's nomination and vote are
// core/sim/HallOfFameVote.cpp).
#include "core/league/CHallOfFame.h"

#include "core/world/WorldDate.h"

CHallOfFame* g_pHallOfFame = nullptr;

void CHallOfFame::AddInductee(int player)
{
    m_lInductees << player << WorldToday().year();
    ++m_iInducteeCount;
}

bool CHallOfFame::IsInducted(int player) const
{
    for (qsizetype i = 0; i < m_lInductees.size(); i += 2)
        if (m_lInductees.at(i) == player)
            return true;
    return false;
}
