// The waiver wire's list: placing a player on it.
#include "core/league/CLeague.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"

void CLeague::MoveOnWaiver(int playerId, int days)
{
    CPlayer* player = DATABASE::GetPlayer(playerId);
    if (!player)
    {
        LogLine(QStringLiteral("Move On Waiver - Player -> NULL "));
        return;
    }
    // A player placed again keeps his one entry with the new days, so that
    // he is resolved once.
    qsizetype free = -1;
    for (qsizetype k = 0; k + 1 < m_viWaivers.size(); k += 2)
    {
        if (m_viWaivers.at(k) == playerId)
        {
            LogLine(QStringLiteral("Waiver: Player Duplicate (%1 / %2)")
                        .arg(player->GetFullName(), HelperOrDefault().GetDateTextShort(CPerson::Today())));
            m_viWaivers[k + 1] = days;
            player->m_iRosterStatus = RosterOnWaivers;
            return;
        }
        if (free < 0 && m_viWaivers.at(k) == -1)
            free = k;
    }
    if (free >= 0)
    {
        m_viWaivers[free] = playerId;
        m_viWaivers[free + 1] = days;
    }
    else
    {
        m_viWaivers << playerId << days;
        ++m_iWaiverEntryCount;
    }
    player->m_iRosterStatus = RosterOnWaivers;
}
