// The league's market: the waiver wire's entries, the money rating of an
// amount, and the reading of the league's block of a club's team file.
#include "core/league/CLeague.h"

#include "core/database/GameStream.h"
#include "core/database/StreamCounts.h"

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

bool CLeague::ReadTeamFileData(QDataStream& in)
{
    TeamFileBlock block;
    if (!StageTeamFileData(in, block))
        return false;
    ApplyTeamFileData(block);
    return true;
}
