#pragma once

#include "core/people/CSkaterCounters.h"

class QDataStream;

// A skater's numbers for one season with one team in one league or competition
// and one kind of game. A second stint with the same club, league and kind in the
// same season gets a line of its own with the next sequence number.
class CSkaterSeasonLine : public CSkaterCounters
{
public:
    uint16_t m_iSeason = 0;
    uint16_t m_iTeamId = 0;
    uint16_t m_iLeagueId = 0; // 9999 for competition lines
    uint16_t m_iKind = 0;     // 0 matches every kind in the sums
    uint16_t m_iSequence = 0;
    int m_iCompetitionId = 0; // -1 for league lines
    // Carried through save and load; nothing reads them.
    double m_adReserved[3] = {};

    // A season line keeps no missed shots, shifts or on-ice counts.
    void Add(const CSkaterCounters& d) { AddCounters(d); }

    void Save(QDataStream& out) const;
    // Starts from a new record; a stored ice time outside 0..kMaxStoredStatSeconds
    // marks the stream as damaged, which refuses the player's entry.
    void Load(QDataStream& in, int version);
    static constexpr int kMinStoredSize = 100;
};
