#pragma once

#include "core/people/CSkaterCounters.h"
#include "core/people/CSkaterIceCounts.h"

class QDataStream;
class CSkaterGameEntry;

// A skater's numbers for one season with one team in one league or competition
// and one kind of game. A second stint with the same club, league and kind in the
// same season gets a line of its own with the next sequence number.
class CSkaterSeasonLine : public CSkaterCounters
{
public:
    // A career keeps every line for good, so the key is held in the width its
    // values need (the files keep 16 bits for the kind and the stint and 32 for
    // the competition; a stored value beyond the field is held at its limit).
    uint16_t m_iSeason = 0;
    uint16_t m_iTeamId = 0;
    uint16_t m_iLeagueId = 0; // 9999 for competition lines
    uint8_t m_iKind = 0;      // 0 matches every kind in the sums
    uint8_t m_iSequence = 0;
    int16_t m_iCompetitionId = 0; // -1 for league lines
    // The shot counts while he was on and off the ice, and the even-strength
    // time he sat on the bench: a past season's PDO, Corsi and Fenwick.
    CSkaterIceCounts m_OnIce;
    CSkaterIceCounts m_OffIce;
    int m_iOffIceTimeEven = 0;

    // A season line keeps no missed shots or shifts of his own.
    void Add(const CSkaterCounters& d) { AddCounters(d); }
    void Add(const CSkaterGameEntry& d);
    void AddIceCounts(const CSkaterIceCounts& on, const CSkaterIceCounts& off, int offIceTimeEven)
    {
        m_OnIce.Add(on);
        m_OffIce.Add(off);
        AddClamped(m_iOffIceTimeEven, offIceTimeEven);
    }

    void Save(QDataStream& out) const;
    // Starts from a new record; a stored ice time outside 0..kMaxStoredStatSeconds
    // marks the stream as damaged, which refuses the player's entry. The three
    // reals that lines stored before kPlayersV15SeasonLinesWithoutReals were
    // never read and are skipped: a career's lines stay narrow in memory.
    void Load(QDataStream& in, int version);
    static constexpr int kMinStoredSize = 100;
};
