#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/league/CPenaltyType.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/GameStatSums.h"
#include "core/team/CTeam.h"

// The penalty box's queue: every penalty called goes into its side's queue as
// five numbers (serving, the player who serves it, a flag, the penalty type and
// the offender whose misconduct follows it), where the clock takes it up,
// counts it down and lets the player out again.

namespace CSimPenaltyRecordsLocal
{
enum PenaltyQueueField
{
    QueueState = 0,
    QueuePlayer,
    QueueFlag,
    QueueType,
    QueueCommitter
};
} // namespace CSimPenaltyRecordsLocal

using namespace CSimPenaltyRecordsLocal;

const CPenaltyType* CSim::GetPenaltyType(int typeId) const
{
    const CLeague* league = m_Play.league;
    if (!league || typeId < 0 || typeId >= league->m_vPenaltyTypes.size())
        return nullptr;
    return &league->m_vPenaltyTypes[typeId];
}

void CSim::AddPenaltyRecord(int side, int flag, int playerId, const CPenaltyType* type, int committerId)
{
    if (!type)
    {
        // A league without the type still sees the call on the score sheet, but
        // nobody can be sent to the box for a penalty that has no length.
        LogLine(QStringLiteral("CSim::AddPenaltyRecord - no penalty type for player %1, no time in the box")
                    .arg(playerId));
        return;
    }
    m_Play.penaltyQueues[side != 0 ? CGameInPlay::Home : CGameInPlay::Away].append(
        std::array<int, 5>{0, playerId, flag, type->m_iId, committerId});
}

bool CSim::RemovePenaltyRecords(int side, int playerId)
{
    // A player can have a second penalty waiting behind the one he serves; only
    // the one that ends leaves the queue.
    auto& queue = m_Play.penaltyQueues[side != 0 ? CGameInPlay::Home : CGameInPlay::Away];
    int first = -1;
    for (int i = 0; i < queue.size(); ++i)
    {
        if (queue[i][QueuePlayer] != playerId)
            continue;
        if (queue[i][QueueState] != 0)
        {
            queue.removeAt(i);
            return true;
        }
        if (first < 0)
            first = i;
    }
    if (first < 0)
        return false;
    queue.removeAt(first);
    return true;
}

const CPenaltyType* CSim::FindPenaltyType(int side, int playerId) const
{
    const CPenaltyType* type = nullptr;
    for (const auto& record : m_Play.penaltyQueues[side != 0 ? CGameInPlay::Home : CGameInPlay::Away])
        if (record[QueuePlayer] == playerId)
            type = GetPenaltyType(record[QueueType]);
    return type;
}

void CSim::SetPenaltyTime(CPlayer* player, int typeId)
{
    const CPenaltyType* type = GetPenaltyType(typeId);
    if (!player || !type)
    {
        LogLine(QStringLiteral("CSim::SetPenaltyTime - penalty type %1 -> NULL ").arg(typeId));
        return;
    }
    // The time in the box is the type's length; the figure the score sheet
    // credits may be a placeholder and never runs on the clock.
    player->m_Game.m_iPenaltyTimeLeft = type->m_iMinutes * 60;
    player->m_Game.m_bPenaltyEndsOnGoal = type->m_abFlags[2];
    MarkClockTimer(player);
}

void CSim::WritePenaltyEvent(CPlayer* player, int side, int typeId, int serverId)
{
    CGameInPlay& g = m_Play;
    CGameEvent& e = g.gameEvent;
    e = CGameEvent();
    e.m_iKind = CGameEvent::Penalty;
    e.m_iDetail = static_cast<uint16_t>(typeId);
    StampEventTime(e);
    if (const CTeam* team = g.TeamOf(side))
        e.m_iTeam = static_cast<uint16_t>(team->GetId());
    e.m_iPlayer2 = serverId;
    e.m_iPlayer3 = -1;
    e.m_iPlayer4 = -1;
    e.m_iPlayer1 = player->GetId();
    e.m_iX = kPenaltyKeepsPowerPlays;
    e.m_iY = 0;
    if (!g.game)
        return;
    player->AddGameToSkaterStats(g.eventState, g.game);
    g.game->AddEvent(e);
}
