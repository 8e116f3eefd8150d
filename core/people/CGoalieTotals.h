#pragma once

#include "core/people/CGoalieCounters.h"
#include "core/people/CStatGameKey.h"

class CGoalieGameEntry;

// The result block of a goalie sum and its derived values.
class CGoalieTotals : public CGoalieCounters, public CStatGameKey
{
public:
    uint16_t m_iGamesDressed = 0;
    uint16_t m_iSaves = 0;
    double m_dGoalsAgainstAverage = 0;
    double m_dSavePercentage = 0; // a fraction from 0 to 1
    // Goals and assists credited to him as a goalie; goalie lines keep none, so a
    // sum leaves them 0 and only a caller that counts them fills them.
    uint16_t m_iGoals = 0;
    uint16_t m_iAssists = 0;
    uint16_t m_iPoints = 0;

    void Clear() { *this = CGoalieTotals(); }
    void AddGameEntry(const CGoalieGameEntry& entry);
    void AddTotals(const CGoalieTotals& other);
    void RecalcDerived();
};
