/*
 * Empties and sums standing records in place. Both methods keep the record's own kind and
 * competition. Games played is worked out from the results, so an added record's ties don't show
 * in the total: 3 wins plus a record of 2 wins and 1 tie gives 5 games.
 */
#include "core/team/CTeamSeason.h"

void CStandingRecord::ClearCounters()
{
    // Copied out first, because the assignment below resets the whole record, standings position
    // included.
    const uint16_t kind = m_iKind;
    const int32_t competition = m_iCompetition;
    *this = CStandingRecord();
    m_iKind = kind;
    m_iCompetition = competition;
}

CStandingRecord& CStandingRecord::Accumulate(const CStandingRecord& other)
{
    for (int i = 0; i < CounterCount; ++i)
        m_iCount[i] += other.m_iCount[i];
    m_iRegulationWins += other.m_iRegulationWins;
    m_iRegulationLosses += other.m_iRegulationLosses;
    m_iOvertimeWins += other.m_iOvertimeWins;
    m_iOvertimeLosses += other.m_iOvertimeLosses;
    m_iShootoutWins += other.m_iShootoutWins;
    m_iShootoutLosses += other.m_iShootoutLosses;
    m_iPoints += other.m_iPoints;
    m_iHomeRegulationWins += other.m_iHomeRegulationWins;
    m_iHomeRegulationLosses += other.m_iHomeRegulationLosses;
    m_iHomeOvertimeWins += other.m_iHomeOvertimeWins;
    m_iHomeOvertimeLosses += other.m_iHomeOvertimeLosses;
    m_iHomeShootoutWins += other.m_iHomeShootoutWins;
    m_iHomeShootoutLosses += other.m_iHomeShootoutLosses;
    m_iHomeValue8 += other.m_iHomeValue8;
    return *this;
}
