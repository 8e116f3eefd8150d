/*
 * Sums skater records into a totals block and works out points, percentages and rates from the
 * sums. Adding has two steps: the counters first, then RecalcDerived, which starts from the
 * counters and overwrites the derived values. Rates are therefore not added or averaged, and a
 * block built from many records shows the rate of the whole. AddGameEntry and AddTotals take both
 * steps, while AddGameEntryCounts leaves the second to its caller.
 */
#include "core/people/CSkaterTotals.h"

#include "core/people/CSkaterGameEntry.h"

namespace
{
// x / d, or 0 when there is nothing to divide by: an empty line never shows a
// stale or undefined rate.
double Ratio(double x, double d)
{
    return d > 0 ? x / d : 0.0;
}

// A count per sixty minutes of the given seconds.
double Per60(double count, int seconds)
{
    // For example, 5 shots in 900 seconds are 5 / 15 minutes * 60 = 20.
    return seconds > 0 ? count / (seconds / 60.0) * 60.0 : 0.0;
}
// Adds a game entry or another totals block: the identifying fields of the
// record added last and every counter; the derived values are left to the caller.
template <class R> void AddRecordCounts(CSkaterTotals& t, const R& r)
{
    t.CopyKey(r);
    t.AddCounters(r);
    t.m_OnIce.Add(r.m_OnIce);
    t.m_OffIce.Add(r.m_OffIce);
    AddClamped(t.m_iOffIceTimeEven, r.m_iOffIceTimeEven);
    AddClamped(t.m_iMissedShots, r.m_iMissedShots);
    AddClamped(t.m_iShifts, r.m_iShifts);
}

template <class R> void AddRecord(CSkaterTotals& t, const R& r)
{
    AddRecordCounts(t, r);
    t.RecalcDerived();
}
} // namespace

void CSkaterTotals::AddGameEntry(const CSkaterGameEntry& entry)
{
    AddRecord(*this, entry);
}

// Until RecalcDerived runs, the points and rates still describe the counters as they were before
// this call.
void CSkaterTotals::AddGameEntryCounts(const CSkaterGameEntry& entry)
{
    AddRecordCounts(*this, entry);
}

void CSkaterTotals::AddTotals(const CSkaterTotals& other)
{
    AddRecord(*this, other);
}

void CSkaterTotals::RecalcDerived()
{
    using C = CSkaterIceCounts;
    // Set to 0 first because AddClamped adds to what is there; without it a second recalculation
    // would count the points twice.
    m_iPoints = 0;
    AddClamped(m_iPoints, m_iGoals + m_iAssists);

    const double shotsFor = m_OnIce[C::ShotsFor];
    const double shotsAgainst = m_OnIce[C::ShotsAgainst];
    // Both shot counts must be above 0, or one of the divisions has no divisor. With 1 goal on 10
    // shots for and 1 on 20 against, this gives (0.1 + 0.95) * 1000 = 1050.
    m_dPdo = 0;
    if (shotsFor > 0 && shotsAgainst > 0)
        m_dPdo = (m_OnIce[C::GoalsFor] / shotsFor + (1.0 - m_OnIce[C::GoalsAgainst] / shotsAgainst)) * 1000.0;

    m_dFenwickFor = m_OnIce[C::ShotsFor] + m_OnIce[C::MissedFor];
    m_dFenwickAgainst = m_OnIce[C::ShotsAgainst] + m_OnIce[C::MissedAgainst];
    m_dFenwickForOff = m_OffIce[C::ShotsFor] + m_OffIce[C::MissedFor];
    m_dFenwickAgainstOff = m_OffIce[C::ShotsAgainst] + m_OffIce[C::MissedAgainst];
    // Corsi is Fenwick plus the blocked shots, so the Fenwick sums above must be set first.
    m_dCorsiFor = m_dFenwickFor + m_OnIce[C::BlockedFor];
    m_dCorsiAgainst = m_dFenwickAgainst + m_OnIce[C::BlockedAgainst];
    m_dCorsiForOff = m_dFenwickForOff + m_OffIce[C::BlockedFor];
    m_dCorsiAgainstOff = m_dFenwickAgainstOff + m_OffIce[C::BlockedAgainst];

    // Rates on the ice use his even-strength time, those off it his bench time. A surplus of 4 in
    // 1200 seconds on the ice is 12, a deficit of 2 in 2400 off it is -3, and the relative value
    // is 15. With no bench time the off rate is 0, and the relative value equals the on-ice rate.
    m_dCorsiRate = Per60(m_dCorsiFor - m_dCorsiAgainst, m_iTimeEven);
    m_dFenwickRate = Per60(m_dFenwickFor - m_dFenwickAgainst, m_iTimeEven);
    m_dCorsiOffRate = Per60(m_dCorsiForOff - m_dCorsiAgainstOff, m_iOffIceTimeEven);
    m_dFenwickOffRate = Per60(m_dFenwickForOff - m_dFenwickAgainstOff, m_iOffIceTimeEven);
    m_dCorsiRelative = m_dCorsiRate - m_dCorsiOffRate;
    m_dFenwickRelative = m_dFenwickRate - m_dFenwickOffRate;

    m_dGoalsForPer60 = Per60(m_OnIce[C::GoalsFor], m_iTimeEven);
    m_dGoalsAgainstPer60 = Per60(m_OnIce[C::GoalsAgainst], m_iTimeEven);
    m_dShotsForPer60 = Per60(m_OnIce[C::ShotsFor], m_iTimeEven);
    m_dShotsAgainstPer60 = Per60(m_OnIce[C::ShotsAgainst], m_iTimeEven);

    m_dFaceoffPercentage = Ratio(m_iFaceoffsWon, m_iFaceoffsTaken) * 100.0;
    // The cast makes the whole sum run in double, so three large times cannot overflow an int.
    m_dAverageTimeOnIce =
        Ratio(static_cast<double>(m_iTimeEven) + m_iTimePowerPlay + m_iTimeShortHanded, m_iGamesPlayed);
    m_dShootingPercentage = Ratio(m_iGoals, m_iShots) * 100.0;
}
