#pragma once

#include "core/people/StatSums.h"

#include <cstdint>

// The skater numbers that a game entry, a season line and a totals block all
// keep: the counters, plus/minus and the three ice times. Each record adds its
// own identifying fields and extras; adding one record into another always goes
// through AddCounters, so a new counter is summed everywhere at once.
class CSkaterCounters
{
public:
    // Seconds on the ice. The times come first so that the 16-bit counters
    // close the record and a season line's own short fields fill the room
    // after them.
    int m_iTimeEven = 0;
    int m_iTimePowerPlay = 0;
    int m_iTimeShortHanded = 0;
    uint16_t m_iGamesPlayed = 0;
    uint16_t m_iGoals = 0;
    uint16_t m_iAssists = 0;
    uint16_t m_iPenaltyMinutes = 0;
    uint16_t m_iPowerPlayGoals = 0;
    uint16_t m_iPowerPlayAssists = 0;
    uint16_t m_iShortHandedGoals = 0;
    uint16_t m_iShortHandedAssists = 0;
    uint16_t m_iGameWinningGoals = 0;
    // The goal that last drew the score level in regulation of a game that
    // left regulation tied.
    uint16_t m_iGameTyingGoals = 0;
    uint16_t m_iShootoutGoals = 0;
    uint16_t m_iShootoutAttempts = 0;
    uint16_t m_iFaceoffsTaken = 0;
    uint16_t m_iFaceoffsWon = 0;
    uint16_t m_iFirstGoals = 0;
    uint16_t m_iHits = 0;
    uint16_t m_iGiveaways = 0;
    uint16_t m_iTakeaways = 0;
    uint16_t m_iShotsBlocked = 0;
    uint16_t m_iFights = 0;
    uint16_t m_iFightsWon = 0;
    uint16_t m_iShots = 0;
    uint16_t m_iMinorPenalties = 0;
    uint16_t m_iMajorPenalties = 0;
    uint16_t m_iMisconducts = 0;
    uint16_t m_iGameMisconducts = 0;
    int16_t m_iPlusMinus = 0;

    void AddCounters(const CSkaterCounters& d)
    {
        AddClamped(m_iGamesPlayed, d.m_iGamesPlayed);
        AddClamped(m_iGoals, d.m_iGoals);
        AddClamped(m_iAssists, d.m_iAssists);
        AddClamped(m_iPenaltyMinutes, d.m_iPenaltyMinutes);
        AddClamped(m_iPowerPlayGoals, d.m_iPowerPlayGoals);
        AddClamped(m_iPowerPlayAssists, d.m_iPowerPlayAssists);
        AddClamped(m_iShortHandedGoals, d.m_iShortHandedGoals);
        AddClamped(m_iShortHandedAssists, d.m_iShortHandedAssists);
        AddClamped(m_iGameWinningGoals, d.m_iGameWinningGoals);
        AddClamped(m_iGameTyingGoals, d.m_iGameTyingGoals);
        AddClamped(m_iShootoutGoals, d.m_iShootoutGoals);
        AddClamped(m_iShootoutAttempts, d.m_iShootoutAttempts);
        AddClamped(m_iFaceoffsTaken, d.m_iFaceoffsTaken);
        AddClamped(m_iFaceoffsWon, d.m_iFaceoffsWon);
        AddClamped(m_iFirstGoals, d.m_iFirstGoals);
        AddClamped(m_iHits, d.m_iHits);
        AddClamped(m_iGiveaways, d.m_iGiveaways);
        AddClamped(m_iTakeaways, d.m_iTakeaways);
        AddClamped(m_iShotsBlocked, d.m_iShotsBlocked);
        AddClamped(m_iFights, d.m_iFights);
        AddClamped(m_iFightsWon, d.m_iFightsWon);
        AddClamped(m_iShots, d.m_iShots);
        AddClamped(m_iMinorPenalties, d.m_iMinorPenalties);
        AddClamped(m_iMajorPenalties, d.m_iMajorPenalties);
        AddClamped(m_iMisconducts, d.m_iMisconducts);
        AddClamped(m_iGameMisconducts, d.m_iGameMisconducts);
        AddClamped(m_iPlusMinus, d.m_iPlusMinus);
        AddClamped(m_iTimeEven, d.m_iTimeEven);
        AddClamped(m_iTimePowerPlay, d.m_iTimePowerPlay);
        AddClamped(m_iTimeShortHanded, d.m_iTimeShortHanded);
    }
};
