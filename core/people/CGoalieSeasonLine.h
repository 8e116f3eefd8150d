#pragma once

#include "core/people/CGoalieCounters.h"

class QDataStream;

// A goalie's numbers for one season with one team in one league or competition
// and one kind of game.
class CGoalieSeasonLine : public CGoalieCounters
{
public:
    // Held as narrow as a skater's line key (CSkaterSeasonLine).
    uint16_t m_iSeason = 0;
    uint16_t m_iTeamId = 0;
    uint16_t m_iLeagueId = 0;
    uint8_t m_iKind = 0;
    uint8_t m_iSequence = 0;
    int16_t m_iCompetitionId = 0;

    void Add(const CGoalieCounters& d) { AddCounters(d); }

    void Save(QDataStream& out) const;
    // Starts from a new record; a stored ice time outside 0..kMaxStoredStatSeconds
    // marks the stream as damaged, which refuses the player's entry.
    void Load(QDataStream& in, int version);
    static constexpr int kMinStoredSize = 40;
};
