#include "core/sim/CSim.h"

CSim* g_pSim = nullptr;

CSim::CSim(QObject* parent) : QObject(parent) {}

void CSim::ResetWorld()
{
    // Historical options other than draft rookies survive a reset; the rest of
    // the world starts anew.
    const uint16_t worldKind = m_World.m_iWorldKind;
    const uint16_t developmentMode = m_World.m_iHistoricalDevelopmentMode;
    m_World = CWorld();
    m_World.m_iWorldKind = worldKind;
    m_World.m_iHistoricalDevelopmentMode = developmentMode;
}
