#pragma once

#include "core/people/CSkaterCounters.h"
#include "core/people/CSkaterIceCounts.h"
#include "core/people/CStatGameKey.h"

class CSkaterGameEntry;

// The result block of a skater sum: the counters of every line or entry that
// passed the sum's filter and the values derived from them. A sum clears the
// block first, so a caller reads it right after the sum it asked for.
class CSkaterTotals : public CSkaterCounters, public CStatGameKey
{
public:
    CSkaterIceCounts m_OnIce;
    CSkaterIceCounts m_OffIce;
    int m_iOffIceTimeEven = 0;
    uint16_t m_iMissedShots = 0;
    uint16_t m_iShifts = 0;

    // Derived values (RecalcDerived); a value whose divisor is 0 is 0.
    double m_dPdo = 0;
    double m_dCorsiRate = 0;
    double m_dCorsiFor = 0;
    double m_dCorsiAgainst = 0;
    double m_dCorsiForOff = 0;
    double m_dCorsiAgainstOff = 0;
    double m_dCorsiOffRate = 0;
    double m_dCorsiRelative = 0;
    double m_dFenwickRate = 0;
    double m_dFenwickFor = 0;
    double m_dFenwickAgainst = 0;
    double m_dFenwickForOff = 0;
    double m_dFenwickAgainstOff = 0;
    double m_dFenwickOffRate = 0;
    double m_dFenwickRelative = 0;
    double m_dGoalsForPer60 = 0;
    double m_dGoalsAgainstPer60 = 0;
    double m_dShotsForPer60 = 0;
    double m_dShotsAgainstPer60 = 0;
    uint16_t m_iPoints = 0;
    double m_dFaceoffPercentage = 0;
    double m_dShootingPercentage = 0;
    double m_dAverageTimeOnIce = 0; // seconds a game

    void Clear() { *this = CSkaterTotals(); }
    void AddGameEntry(const CSkaterGameEntry& entry);
    // The entry's counters without the derived values: a sum of many entries
    // works them out once, with RecalcDerived, from the counters it ends with.
    void AddGameEntryCounts(const CSkaterGameEntry& entry);
    void AddTotals(const CSkaterTotals& other);
    void RecalcDerived();
};
