#pragma once

#include "core/people/CSkaterCounters.h"
#include "core/people/CSkaterIceCounts.h"
#include "core/people/CStatGameKey.h"

class QDataStream;

// One game of a skater: what he did and the shot counts while he was on and off
// the ice. The player keeps these by value, one per game he dressed in.
class CSkaterGameEntry : public CSkaterCounters, public CStatGameKey
{
public:
    uint16_t m_iMissedShots = 0;
    uint16_t m_iShifts = 0;
    CSkaterIceCounts m_OnIce;
    CSkaterIceCounts m_OffIce;
    // Even-strength time of the game while he sat on the bench.
    int m_iOffIceTimeEven = 0;

    void Add(const CSkaterGameEntry& d)
    {
        AddCounters(d);
        AddBeyondCounters(d);
    }
    // What an entry keeps beyond the counters it shares with a season line.
    void AddBeyondCounters(const CSkaterGameEntry& d)
    {
        AddClamped(m_iMissedShots, d.m_iMissedShots);
        AddClamped(m_iShifts, d.m_iShifts);
        m_OnIce.Add(d.m_OnIce);
        m_OffIce.Add(d.m_OffIce);
        AddClamped(m_iOffIceTimeEven, d.m_iOffIceTimeEven);
    }

    // The entry inside the players.dat entry; the players-file version being
    // read decides which fields an old file holds.
    void Save(QDataStream& out) const;
    // Starts from a new record; a stored ice time outside 0..kMaxStoredStatSeconds
    // marks the stream as damaged, which refuses the player's entry.
    void Load(QDataStream& in, int version);
    // Bytes of the smallest stored entry, for checking counts against the file.
    static constexpr int kMinStoredSize = 114;
};
