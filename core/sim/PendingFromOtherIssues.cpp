#include "core/sim/CSim.h"

// The day's work (daily phases, season events, rollover) completes this; until then the world only moves on a
// day.
bool CSim::AdvanceWorldDate()
{
    m_World.SetCurrentDate(m_World.GetDate().addDays(1));
    return true;
}
