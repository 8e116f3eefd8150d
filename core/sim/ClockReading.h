#pragma once

#include "core/league/CGame.h"
#include "core/sim/CGameInPlay.h"

// The clock's reading of the slots (CGameInPlay::ClockIce) holds until
// somebody comes on or goes off. Asked every step by the clock and by the
// ratings of the moment, so made in place wherever it is asked.
[[gnu::always_inline]] inline bool ReadingHolds(CGameInPlay& g)
{
    CGameInPlay::ClockIce& known = g.clockIce;
    const QList<CPlayer*>& dressed = g.game->m_lDressedPlayers;
    return g.clockIceKept && known.valid && known.men == dressed.constData() &&
           known.count == static_cast<int>(dressed.size()) && known.legs == g.fullLegs.size() &&
           g.onIce.Same(known.ice, known.iceMark);
}
