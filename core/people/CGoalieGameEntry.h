#pragma once

#include "core/people/CGoalieCounters.h"
#include "core/people/CStatGameKey.h"

class QDataStream;

// One game in which the player was dressed as a goalie.
class CGoalieGameEntry : public CGoalieCounters, public CStatGameKey
{
public:
    uint16_t m_iGamesDressed = 0;
    // Goals against split by the game situation at the goal; kept in memory only.
    uint16_t m_iGoalsAgainstEven = 0;
    uint16_t m_iGoalsAgainstSpecial = 0;
    // Carried through save and load; nothing reads them.
    uint16_t m_aiReserved[2] = {};

    void Add(const CGoalieGameEntry& d)
    {
        AddCounters(d);
        AddClamped(m_iGamesDressed, d.m_iGamesDressed);
        AddClamped(m_iGoalsAgainstEven, d.m_iGoalsAgainstEven);
        AddClamped(m_iGoalsAgainstSpecial, d.m_iGoalsAgainstSpecial);
    }

    void Save(QDataStream& out) const;
    // Starts from a new record; a stored ice time outside 0..kMaxStoredStatSeconds
    // marks the stream as damaged, which refuses the player's entry.
    void Load(QDataStream& in, int version);
    static constexpr int kMinStoredSize = 46;
};
