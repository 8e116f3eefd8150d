// The league's market: the transaction log with the managers' copies, the
// waiver wire, the trading block, and the league's block of a club's team file.
#include "core/league/CLeague.h"

#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/StreamCounts.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
bool IsHumanClub(int team)
{
    const CTeam* club = DATABASE::GetTeam(team);
    return club && club->m_bHumanManaged;
}
} // namespace

void CLeague::AddTransaction(int player, int teamFrom, uint8_t kind, int teamTo, const QString& text)
{
    CTransaction t;
    t.m_dDate = CPerson::Today();
    t.m_iKind = kind;
    t.m_iPlayerId = player;
    t.m_iTeamFrom = teamFrom;
    t.m_iTeamTo = teamTo;
    t.m_sText = text;
    m_vTransactions.append(t);

    // The copies go to the active manager, whichever human manager's club it is.
    CPersonnel* manager = ActingManager();
    if (!manager)
        return;
    if (IsHumanClub(teamFrom))
        manager->AddTransactionCopy(kind, player, teamFrom, teamTo, text, false);
    if (IsHumanClub(teamTo) && t.ShowsReceivingSide())
        manager->AddTransactionCopy(kind, player, teamFrom, teamTo, text, true);
}

void CLeague::ClearWaivers()
{
    m_viWaivers.clear();
    m_iWaiverEntryCount = 0;
}

void CLeague::AddWaiverEntry(int player, int daysLeft)
{
    for (qsizetype k = 0; k + 1 < m_viWaivers.size(); k += 2)
        if (m_viWaivers.at(k) == player)
            return;
    m_viWaivers << player << daysLeft;
    ++m_iWaiverEntryCount;
}

void CLeague::RemoveFromWaivers(int player)
{
    for (qsizetype k = 0; k + 1 < m_viWaivers.size(); k += 2)
        if (m_viWaivers.at(k) == player)
        {
            m_viWaivers[k] = -1;
            return;
        }
}

int CLeague::GetWaiverValue(uint16_t i, uint16_t c) const
{
    if (c > 1)
        return -1;
    return m_viWaivers.value(2 * static_cast<qsizetype>(i) + c, -1);
}

void CLeague::SetWaiverValue(uint16_t i, uint16_t c, int value)
{
    const qsizetype at = 2 * static_cast<qsizetype>(i) + c;
    if (c <= 1 && at < m_viWaivers.size())
        m_viWaivers[at] = value;
}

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
            return;
        }
}

bool CLeague::CheckTradingBlock() const
{
    for (const CPlayer* listed : m_lTradingBlock)
    {
        const CTeam* team = DATABASE::GetTeam(listed->m_iTeamId);
        if (!team)
            LogLine(QStringLiteral("Check Trading Block - Player: Team -> NULL "));
        else if (team->m_bHumanManaged)
            return true;
    }
    return false;
}

double CLeague::GetMoneyRating(int amount) const
{
    // Contract basis: maximum, good, average, minimum.
    const double max = m_aiContractBasis[0];
    const double good = m_aiContractBasis[1];
    const double average = m_aiContractBasis[2];
    const double a = amount;
    if (a >= max)
        return max > 0 ? 9 * a / max : 0;
    if (a >= 0.5 * (max + good))
        return 4 * a / (max + good);
    if (a >= 0.25 * (max + good))
        return 1.875 * a / (max + good);
    if (a >= good)
        return good > 0 ? 7 * a / good : 0;
    if (average <= 0)
        return 0;
    if (a >= average)
        return 6 * a / average;
    return 5 * a / average;
}

void CLeague::GetTeams(QList<CTeam*>& out) const
{
    out.clear();
    for (CTeam* team : g_Teams)
        if (team && team->m_bActive && team->m_iLeagueId == m_iId)
            out.append(team);
}

bool CLeague::WriteTeamFileData(int teamId, QDataStream& out) const
{
    const auto ownedByTeam = [teamId](int playerId)
    {
        const CPlayer* p = DATABASE::GetPlayer(playerId);
        return p && p->GetFranchiseTeamId() == teamId;
    };
    QVector<int32_t> waivers;
    for (qsizetype k = 0; k + 1 < m_viWaivers.size(); k += 2)
        if (ownedByTeam(m_viWaivers.at(k)))
            waivers << m_viWaivers.at(k) << m_viWaivers.at(k + 1);
    out << static_cast<int32_t>(waivers.size() / 2);
    for (int32_t v : waivers)
        out << v;

    QList<int32_t> block;
    for (const CPlayer* listed : m_lTradingBlock)
        if (listed->GetFranchiseTeamId() == teamId)
            block << listed->GetId();
    WriteCountedList(out, block);

    int32_t count = 0;
    for (const CTransaction& t : m_vTransactions)
        count += t.Concerns(teamId) ? 1 : 0;
    out << count;
    for (const CTransaction& t : m_vTransactions)
        if (t.Concerns(teamId))
            t.Save(out);
    return StreamOk(out);
}

bool CLeague::StageTeamFileData(QDataStream& in, TeamFileBlock& block)
{
    // The whole block is read and checked before anything is added: a team file
    // comes from another player's game and may be damaged or foreign.
    int32_t count = 0;
    if (!ReadCount(in, 2 * sizeof(int32_t), count))
        return false;
    block.waivers = QVector<int32_t>(2 * static_cast<qsizetype>(count));
    for (int32_t& v : block.waivers)
        in >> v;
    if (!StreamOk(in) || !ReadCountedList(in, block.blockIds))
        return false;
    if (!ReadCount(in, CTransaction::kMinStoredBytes, count))
        return false;
    block.transactions = QVector<CTransaction>(count);
    for (CTransaction& t : block.transactions)
        if (!t.Load(in))
            return false;
    return true;
}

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
    for (const CTransaction& t : block.transactions)
        if (t.m_dDate == today)
            m_vTransactions.append(t);
}

bool CLeague::ReadTeamFileData(QDataStream& in)
{
    TeamFileBlock block;
    if (!StageTeamFileData(in, block))
        return false;
    ApplyTeamFileData(block);
    return true;
}
