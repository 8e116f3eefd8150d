#include "core/database/ShellServices.h"
#include "core/sim/CSim.h"

// The day's work (news, contracts, the computer managers, the season's phases and the autosave) completes
// this; until then the world only moves on by one day.
bool CSim::AdvanceWorldDate()
{
    m_World.SetCurrentDate(m_World.GetDate().addDays(1));
    RunProgressHook();
    return true;
}
