#include "core/sim/KeptBlocks.h"

#include "core/database/DATABASE.h"
#include "core/database/FreedMemory.h"
#include "core/database/FreshBlocks.h"
#include "core/database/RecordLists.h"
#include "core/news/CMessage.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/team/CTeam.h"

void PackAndGatherCareers(int season)
{
    const ThreadStoreAside aside;
    for (RecordList<CPlayer>* list : {&g_Players, &g_RetiredPlayers})
        for (CPlayer* p : *list)
            if (p)
            {
                p->PackSeasonLinesBefore(season);
                p->MoveKeptBlocks();
            }
    for (CPersonnel* staff : g_Personnel)
        if (staff)
        {
            MoveToFreshBlock(staff->m_lHistory);
            // A coach's season line is made on the thread of his club's first
            // game of the season. The list owns its lines: a copy of it would
            // point at the old ones, so a shared list keeps them where they are.
            if (staff->m_lSeasonLines.isDetached())
            {
                for (CStaffSeasonLine*& line : staff->m_lSeasonLines)
                    line = MoveToFreshBlock(line);
                MoveToFreshBlock(staff->m_lSeasonLines);
            }
            MoveToFreshBlock(staff->m_lScoutJob);
        }
    for (CTeam* team : g_Teams)
        if (team)
            for (QList<CPlayer*>* roster : {&team->m_lPlayers, &team->m_lGoalieRoster,
                                            &team->m_lDefenceRoster, &team->m_lForwardRoster})
                MoveToFreshBlock(*roster);
    if (g_pDatabase)
        for (CMessage* message : g_pDatabase->Messages())
            if (message)
                message->MoveTextsToFreshBlocks();
}
