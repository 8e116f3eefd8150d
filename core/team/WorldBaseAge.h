#pragma once

#include "core/world/CWorld.h"

// The world's base age: players younger than it count as young for the
// computer's prospect moves and trading block (the world's player peak age).
inline int WorldBaseAge()
{
    return CurrentWorld() ? CurrentWorld()->m_iPlayerPeakAge : 25;
}
