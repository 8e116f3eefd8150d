#pragma once

#include "core/sim/CSim.h"

// The world's base age: players younger than it count as young for the
// computer's prospect moves and trading block (the world's player peak age).
inline int WorldBaseAge()
{
    return g_pSim ? g_pSim->World().m_iPlayerPeakAge : 25;
}
