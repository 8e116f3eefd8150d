// The league's lists of players: the trading block, and a club's players on
// the waiver wire and the trading block in the league's block of its team file.
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/StreamCounts.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"

// Entries are matched by player id, so listing the same player again changes nothing.
void CLeague::AddFromTradingBlock(CPlayer* player)
{
    if (!LogIfNull(player, "AddFromTradingBlock", "Player"))
        return;
    for (const CPlayer* listed : m_lTradingBlock)
        if (listed->GetId() == player->GetId())
            return;
    m_lTradingBlock.append(player);
}

void CLeague::RemoveFromTradingBlock(CPlayer* player)
{
    if (!LogIfNull(player, "RemoveFromTradingBlock", "Player"))
        return;
    for (qsizetype k = 0; k < m_lTradingBlock.size(); ++k)
        if (m_lTradingBlock.at(k)->GetId() == player->GetId())
        {
            m_lTradingBlock.removeAt(k);
            // Leaving at once keeps the loop off the shifted indexes; one removal is enough
            // because adding refuses a second entry with the same id.
            return;
        }
}

// Three sections follow one another, each led by its count: waivers, trading block, transactions.
bool CLeague::WriteTeamFileData(int teamId, QDataStream& out) const
{
    const auto ownedByTeam = [teamId](int playerId)
    {
        const CPlayer* p = DATABASE::GetPlayer(playerId);
        return p && p->GetFranchiseTeamId() == teamId;
    };
    QVector<int32_t> waivers;
    // The waiver list is flat, a player id followed by its value; with k + 1 in the test, an odd
    // number left at the end is ignored.
    for (qsizetype k = 0; k + 1 < m_viWaivers.size(); k += 2)
        if (ownedByTeam(m_viWaivers.at(k)))
            waivers << m_viWaivers.at(k) << m_viWaivers.at(k + 1);
    // The count is in pairs, not numbers: three players give a 3 followed by six values.
    out << static_cast<int32_t>(waivers.size() / 2);
    for (int32_t v : waivers)
        out << v;

    QList<int32_t> block;
    for (const CPlayer* listed : m_lTradingBlock)
        if (listed->GetFranchiseTeamId() == teamId)
            block << listed->GetId();
    WriteCountedList(out, block);

    // The count goes out before the entries, so both loops must use the same test.
    int32_t count = 0;
    for (const CTransaction& t : m_vTransactions)
        count += t.Concerns(teamId) ? 1 : 0;
    out << count;
    for (const CTransaction& t : m_vTransactions)
        if (t.Concerns(teamId))
            t.Save(out);
    return StreamOk(out);
}

// Merges into the lists already held and clears none of them; entries whose player id is not found
// are only counted for the log.
void CLeague::ApplyTeamFileData(const TeamFileBlock& block)
{
    int unknown = 0;
    for (qsizetype k = 0; k + 1 < block.waivers.size(); k += 2)
    {
        if (DATABASE::GetPlayer(block.waivers.at(k)))
            AddWaiverEntry(block.waivers.at(k), block.waivers.at(k + 1));
        else
            ++unknown;
    }
    for (int32_t id : block.blockIds)
    {
        if (CPlayer* p = DATABASE::GetPlayer(id))
            AddFromTradingBlock(p);
        else
            ++unknown;
    }
    if (unknown > 0)
        LogLine(QStringLiteral("ReadTeamFileData - %1 unknown player ids dropped ").arg(unknown));
    const QDate today = CPerson::Today();
    // Transactions of any other day in the block are passed over.
    for (const CTransaction& t : block.transactions)
        if (t.m_dDate == today)
            m_vTransactions.append(t);
}
