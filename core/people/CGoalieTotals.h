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
    uint16_t m_iPoints = 0;       // goals and assists

    void Clear() { *this = CGoalieTotals(); }
    void AddGameEntry(const CGoalieGameEntry& entry);
    // The entry's counters without the derived values: a sum of many entries
    // works them out once, with RecalcDerived, from the counters it ends with.
    void AddGameEntryCounts(const CGoalieGameEntry& entry);
    void AddTotals(const CGoalieTotals& other);
    void RecalcDerived();
};
