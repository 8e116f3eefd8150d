#include "core/people/CGoalieTotals.h"

#include "core/people/CGoalieGameEntry.h"

namespace
{
// Adds a game entry or another totals block: the identifying fields of the
// record added last and every counter; the derived values are left to the caller.
template <class R> void AddRecordCounts(CGoalieTotals& t, const R& r)
{
    t.CopyKey(r);
    t.AddCounters(r);
    AddClamped(t.m_iGamesDressed, r.m_iGamesDressed);
}

template <class R> void AddRecord(CGoalieTotals& t, const R& r)
{
    AddRecordCounts(t, r);
    t.RecalcDerived();
}
} // namespace

void CGoalieTotals::AddGameEntry(const CGoalieGameEntry& entry)
{
    AddRecord(*this, entry);
}

void CGoalieTotals::AddGameEntryCounts(const CGoalieGameEntry& entry)
{
    AddRecordCounts(*this, entry);
}

void CGoalieTotals::AddTotals(const CGoalieTotals& other)
{
    AddRecord(*this, other);
}

void CGoalieTotals::RecalcDerived()
{
    // More goals than shots only comes from damaged lines; it is no save count.
    m_iPoints = 0;
    AddClamped(m_iPoints, m_iGoals + m_iAssists);
    m_iSaves = 0;
    AddClamped(m_iSaves, m_iShotsAgainst - m_iGoalsAgainst);
    m_dGoalsAgainstAverage = m_iTimeOnIce > 0 ? m_iGoalsAgainst / (m_iTimeOnIce / 60.0) * 60.0 : 0.0;
    m_dSavePercentage = m_iShotsAgainst > 0 ? static_cast<double>(m_iSaves) / m_iShotsAgainst : 0.0;
}
