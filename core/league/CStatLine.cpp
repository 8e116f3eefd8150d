/*
 * Folds one season line into a totals block, with one template serving skaters and goalies alike.
 */
#include "core/league/CStatLine.h"

#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CSkaterTotals.h"

namespace
{
template <class Totals, class Line> void Accumulate(Totals& totals, const Line& line)
{
    // These five are overwritten, not summed: after several lines the block carries those of the
    // last.
    totals.m_iSeason = line.m_iSeason;
    totals.m_iTeamId = line.m_iTeamId;
    totals.m_iLeagueId = line.m_iLeagueId;
    totals.m_iKind = line.m_iKind;
    totals.m_iCompetitionId = line.m_iCompetitionId;
    totals.AddCounters(line);
    // Must follow AddCounters, or the derived values would miss this line.
    totals.RecalcDerived();
}
} // namespace

void CStatLine::AccumulateSkater(CSkaterTotals& totals, const CSkaterSeasonLine& line)
{
    Accumulate(totals, line);
}

void CStatLine::AccumulateGoalie(CGoalieTotals& totals, const CGoalieSeasonLine& line)
{
    Accumulate(totals, line);
}
