/*
 * Keeps winner records in one flat list, four values apiece, appending whole records and reading
 * single values by bounds-checked position.
 */
#include "core/league/CAward.h"

int CAward::GetWinnerValue(uint16_t entry, uint16_t column) const
{
    if (column >= kWinnerRecordSize)
        return 0;
    const qsizetype at = static_cast<qsizetype>(entry) * kWinnerRecordSize + column;
    return at < m_lWinners.size() ? m_lWinners.at(at) : 0;
}

void CAward::AddWinner(int season, int winnerId)
{
    m_lWinners << -1 << season << winnerId << 0;
    ++m_iWinnerCount;
}
