/*
 * Stores marks in a vector indexed by club number, so that reading one is a plain array access. A
 * null club or one with a negative number has no index and goes through the hash.
 */
#include "core/transactions/TeamMarks.h"

#include "core/team/CTeam.h"

#include <algorithm>

int TeamMarks::Value(const CTeam* team, int fallback) const
{
    if (!team || team->m_iId < 0)
        return m_hOthers.value(team, fallback);
    return ValueOfNumber(team->m_iId, fallback);
}

void TeamMarks::Insert(const CTeam* team, int value)
{
    if (!team || team->m_iId < 0 || value <= kUnset || value > 127)
    {
        m_hOthers.insert(team, value);
        return;
    }
    const size_t at = static_cast<size_t>(team->m_iId);
    if (at >= m_vMarks.size())
        m_vMarks.resize(at + 1, kUnset);
    m_vMarks[at] = static_cast<signed char>(value);
}

void TeamMarks::Clear()
{
    // Overwrites the marks but keeps the vector's size.
    std::fill(m_vMarks.begin(), m_vMarks.end(), static_cast<signed char>(kUnset));
    m_hOthers.clear();
}
