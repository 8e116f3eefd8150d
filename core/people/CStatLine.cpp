/*
 * Adds season lines to totals blocks or to other season lines, for skaters and goalies alike. The
 * two templates do the shared work, copying the key field by field and adding the counters, and
 * the skater methods add the ice counts and bench time themselves. In both cases the key of the
 * line added last stays: merging stint 0 and then stint 1 leaves sequence 1.
 */
#include "core/people/CStatLine.h"

#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CSkaterTotals.h"

namespace
{
template <class Totals, class Line> void Accumulate(Totals& totals, const Line& line)
{
    totals.m_iSeason = line.m_iSeason;
    totals.m_iTeamId = line.m_iTeamId;
    totals.m_iLeagueId = line.m_iLeagueId;
    totals.m_iKind = line.m_iKind;
    totals.m_iCompetitionId = line.m_iCompetitionId;
    totals.AddCounters(line);
    totals.RecalcDerived();
}

template <class Line> void AddLine(Line& into, const Line& line)
{
    into.m_iSeason = line.m_iSeason;
    into.m_iTeamId = line.m_iTeamId;
    into.m_iLeagueId = line.m_iLeagueId;
    into.m_iKind = line.m_iKind;
    into.m_iSequence = line.m_iSequence;
    into.m_iCompetitionId = line.m_iCompetitionId;
    into.AddCounters(line);
}
} // namespace

void CStatLine::AccumulateSkater(CSkaterTotals& totals, const CSkaterSeasonLine& line)
{
    // The ice counts and bench time go in before Accumulate, which ends with RecalcDerived; added
    // afterwards, they would be missing from the PDO, Corsi and Fenwick values.
    totals.m_OnIce.Add(line.m_OnIce);
    totals.m_OffIce.Add(line.m_OffIce);
    AddClamped(totals.m_iOffIceTimeEven, line.m_iOffIceTimeEven);
    Accumulate(totals, line);
}

void CStatLine::AccumulateGoalie(CGoalieTotals& totals, const CGoalieSeasonLine& line)
{
    Accumulate(totals, line);
}

void CStatLine::AddSkaterLine(CSkaterSeasonLine& into, const CSkaterSeasonLine& line)
{
    AddLine(into, line);
    into.AddIceCounts(line.m_OnIce, line.m_OffIce, line.m_iOffIceTimeEven);
}

void CStatLine::AddGoalieLine(CGoalieSeasonLine& into, const CGoalieSeasonLine& line)
{
    AddLine(into, line);
}
