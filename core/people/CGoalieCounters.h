#pragma once

#include "core/people/StatSums.h"

#include <cstdint>

// The goalie numbers that a game entry, a season line and a totals block all
// keep; adding one record into another goes through AddCounters.
class CGoalieCounters
{
public:
    // First, so that the 16-bit counters close the record and a season line's
    // own short fields fill the room after them.
    int m_iTimeOnIce = 0; // seconds
    uint16_t m_iGamesPlayed = 0; // games he started
    uint16_t m_iWins = 0;
    uint16_t m_iLosses = 0;
    uint16_t m_iOvertimeLosses = 0; // overtime losses or ties
    uint16_t m_iEmptyNetGoalsAgainst = 0;
    uint16_t m_iShutouts = 0;
    uint16_t m_iGoalsAgainst = 0;
    uint16_t m_iShotsAgainst = 0;
    uint16_t m_iPenaltyMinutes = 0;
    uint16_t m_iShootoutShotsAgainst = 0;
    uint16_t m_iShootoutGoalsAgainst = 0;
    // Goals and assists credited to him while he played in goal.
    uint16_t m_iGoals = 0;
    uint16_t m_iAssists = 0;

    void AddCounters(const CGoalieCounters& d)
    {
        AddClamped(m_iGamesPlayed, d.m_iGamesPlayed);
        AddClamped(m_iWins, d.m_iWins);
        AddClamped(m_iLosses, d.m_iLosses);
        AddClamped(m_iOvertimeLosses, d.m_iOvertimeLosses);
        AddClamped(m_iEmptyNetGoalsAgainst, d.m_iEmptyNetGoalsAgainst);
        AddClamped(m_iShutouts, d.m_iShutouts);
        AddClamped(m_iGoalsAgainst, d.m_iGoalsAgainst);
        AddClamped(m_iShotsAgainst, d.m_iShotsAgainst);
        AddClamped(m_iPenaltyMinutes, d.m_iPenaltyMinutes);
        AddClamped(m_iShootoutShotsAgainst, d.m_iShootoutShotsAgainst);
        AddClamped(m_iShootoutGoalsAgainst, d.m_iShootoutGoalsAgainst);
        AddClamped(m_iGoals, d.m_iGoals);
        AddClamped(m_iAssists, d.m_iAssists);
        AddClamped(m_iTimeOnIce, d.m_iTimeOnIce);
    }
};
