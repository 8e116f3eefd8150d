#pragma once

#include <cstdint>

// The skater numbers that a game entry, a season line and a totals block all
// keep: the counters, plus/minus and the three ice times. Each record adds its
// own identifying fields and extras; adding one record into another always goes
// through AddCounters, so a new counter is summed everywhere at once.
class CSkaterCounters
{
public:
    uint16_t m_iGamesPlayed = 0;
    uint16_t m_iGoals = 0;
    uint16_t m_iAssists = 0;
    uint16_t m_iPenaltyMinutes = 0;
    uint16_t m_iPowerPlayGoals = 0;
    uint16_t m_iPowerPlayAssists = 0;
    uint16_t m_iShortHandedGoals = 0;
    uint16_t m_iShortHandedAssists = 0;
    uint16_t m_iGameWinningGoals = 0;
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
    // Seconds on the ice.
    int m_iTimeEven = 0;
    int m_iTimePowerPlay = 0;
    int m_iTimeShortHanded = 0;

    void AddCounters(const CSkaterCounters& d)
    {
        m_iGamesPlayed += d.m_iGamesPlayed;
        m_iGoals += d.m_iGoals;
        m_iAssists += d.m_iAssists;
        m_iPenaltyMinutes += d.m_iPenaltyMinutes;
        m_iPowerPlayGoals += d.m_iPowerPlayGoals;
        m_iPowerPlayAssists += d.m_iPowerPlayAssists;
        m_iShortHandedGoals += d.m_iShortHandedGoals;
        m_iShortHandedAssists += d.m_iShortHandedAssists;
        m_iGameWinningGoals += d.m_iGameWinningGoals;
        m_iShootoutGoals += d.m_iShootoutGoals;
        m_iShootoutAttempts += d.m_iShootoutAttempts;
        m_iFaceoffsTaken += d.m_iFaceoffsTaken;
        m_iFaceoffsWon += d.m_iFaceoffsWon;
        m_iFirstGoals += d.m_iFirstGoals;
        m_iHits += d.m_iHits;
        m_iGiveaways += d.m_iGiveaways;
        m_iTakeaways += d.m_iTakeaways;
        m_iShotsBlocked += d.m_iShotsBlocked;
        m_iFights += d.m_iFights;
        m_iFightsWon += d.m_iFightsWon;
        m_iShots += d.m_iShots;
        m_iMinorPenalties += d.m_iMinorPenalties;
        m_iMajorPenalties += d.m_iMajorPenalties;
        m_iMisconducts += d.m_iMisconducts;
        m_iGameMisconducts += d.m_iGameMisconducts;
        m_iPlusMinus += d.m_iPlusMinus;
        m_iTimeEven += d.m_iTimeEven;
        m_iTimePowerPlay += d.m_iTimePowerPlay;
        m_iTimeShortHanded += d.m_iTimeShortHanded;
    }
};
