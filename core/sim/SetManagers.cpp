/*
 * Walks the staff records once, strips each human manager of his flags, password and start club,
 * hands his club to the computer, and then clears the shared list of human managers and the
 * world's flag for several of them.
 */
#include "core/sim/SetManagers.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFinish.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

namespace SetManagers
{
int HandToComputer()
{
    int handed = 0;
    for (CPersonnel* staff : g_Personnel)
    {
        if (!staff || !staff->m_bHumanManager)
            continue;
        ++handed;
        staff->m_bHumanManager = false;
        staff->m_bUsePassword = false;
        staff->SetPassword(QString());
        staff->m_bCommissionerMode = false;
        staff->SetCanBeFired(true);
        NewGame::SetStartTeam(*staff, -1);
        // A manager whose id leads to no club skips this block but is still counted and logged.
        if (CTeam* club = DATABASE::GetTeam(staff->m_iTeamId))
        {
            club->m_bHumanManaged = false;
            club->RebookOfferMoney();
            // What his scouts filed was for his eyes; the computer works
            // from its own reports.
            club->RemoveScoutReports();
        }
        LogLine(QStringLiteral("SetManagers - %1 runs his club for the computer").arg(staff->GetFullName()));
    }
    // Emptied after the walk, since none of its men is a human manager any more.
    g_HumanManagers.clear();
    if (g_pSim)
        g_pSim->World().m_bSeveralHumanManagers = false;
    return handed;
}
} // namespace SetManagers
