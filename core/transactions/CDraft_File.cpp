// The "draft.dat" entry of a draft, written and read field by field in one
// fixed order. The class is stored as player indexes, the date as three ints.
#include "core/transactions/CDraft.h"

#include "core/database/GameStream.h"
#include "core/database/PlayerIdStream.h"
#include "core/database/StreamCounts.h"

#include <cmath>

// The sequence and widths written here are the format itself. Load has to read the same fields in
// the same order, since nothing in the entry names a field: one added or moved on one side only
// would shift everything after it.
bool CDraft::Save(QDataStream& out) const
{
    out << qint32(m_iId) << m_strName << quint16(m_usRounds) << quint16(m_usOrderType)
        << quint16(m_usNationOne) << qint32(m_iRegionOne) << quint16(m_usNationTwo) << qint32(m_iRegionTwo)
        << qint32(m_iMinAgeOne) << qint32(m_iMaxAgeOne) << qint32(m_iMinAgeTwo) << qint32(m_iMaxAgeTwo)
        << m_bUseGroupTwo;
    // An unset date goes out as 0, 0, 0, which Load turns back into an invalid date.
    out << qint32(m_dateDraft.year()) << qint32(m_dateDraft.month()) << qint32(m_dateDraft.day());
    out << quint16(m_usPick) << quint16(m_usRound) << quint16(m_usPicksPerRound);
    WritePlayerIds(out, m_lstClass);
    WriteCountedList(out, m_vecOrder);
    out << quint16(m_usCutOffMonth) << quint16(m_usCutOffDay) << qint32(m_iReservedA)
        << quint16(m_usReservedB) << m_bUndraftedEligible;
    WriteCountedList(out, m_lstReserved);
    out << m_bExpansionDraft << qint32(m_iExpansionLeagueId) << m_bAlternateOrder << quint16(m_usYear)
        << qint32(m_iReservedE) << m_bFinished;
    out << quint16(m_usProtectGoalies) << quint16(m_usProtectSkaters) << quint16(m_usProtectForwards)
        << quint16(m_usProtectDefence) << quint16(m_usGoalieRounds) << quint16(m_usSkaterRounds)
        << quint16(m_usForwardRounds) << quint16(m_usDefenceRounds) << quint16(m_usReprotectGoalies)
        << quint16(m_usReprotectSkaters) << quint16(m_usReprotectForwards) << quint16(m_usReprotectDefence);
    out << qint32(m_iReservedC) << quint16(m_usReservedD) << m_bInitialDraft << quint16(m_usJuniorPath);
    WriteCountedList(out, m_lstPickValues);
    // One check at the end covers the whole entry, because a QDataStream keeps its error status
    // until it is reset.
    return StreamOk(out);
}

bool CDraft::Load(QDataStream& in)
{
    // Everything is read into this scratch draft and copied over only after the last check, so any
    // early return leaves the object untouched.
    CDraft d;
    // The int members pass through qint32 locals to match the width Save wrote; the 16-bit and
    // bool members are streamed directly.
    qint32 id = 0, regionOne = 0, regionTwo = 0, minOne = 0, maxOne = 0, minTwo = 0, maxTwo = 0;
    in >> id >> d.m_strName >> d.m_usRounds >> d.m_usOrderType >> d.m_usNationOne >> regionOne >>
        d.m_usNationTwo >> regionTwo >> minOne >> maxOne >> minTwo >> maxTwo >> d.m_bUseGroupTwo;
    d.m_iId = id;
    d.m_iRegionOne = regionOne;
    d.m_iRegionTwo = regionTwo;
    d.m_iMinAgeOne = minOne;
    d.m_iMaxAgeOne = maxOne;
    d.m_iMinAgeTwo = minTwo;
    d.m_iMaxAgeTwo = maxTwo;
    qint32 year = 0, month = 0, day = 0;
    in >> year >> month >> day;
    // A date the calendar does not have reads back as no date.
    d.m_dateDraft = QDate(year, month, day);
    in >> d.m_usPick >> d.m_usRound >> d.m_usPicksPerRound;
    // A stream that is already broken is turned away before the class is read. The id just read
    // labels the entry for that call.
    if (!StreamOk(in) || !ReadPlayerIds(in, d.m_lstClass, QStringLiteral("draft %1 class").arg(id)))
        return false;

    // Entries must lie between -1 and 65535 because GetOrderTeam hands them out as 16-bit numbers:
    // -1 becomes 65535, its mark for no club, while 65536 would be cut to 0 and name a different
    // club.
    if (!ReadCountedList(in, d.m_vecOrder))
        return false;
    // A club id the order cannot hold is damage.
    for (int team : d.m_vecOrder)
        if (team < -1 || team > 0xFFFF)
            return false;

    qint32 reservedA = 0, expansionLeague = 0, reservedE = 0, reservedC = 0;
    in >> d.m_usCutOffMonth >> d.m_usCutOffDay >> reservedA >> d.m_usReservedB >> d.m_bUndraftedEligible;
    d.m_iReservedA = reservedA;
    if (!StreamOk(in) || !ReadCountedList(in, d.m_lstReserved))
        return false;
    in >> d.m_bExpansionDraft >> expansionLeague >> d.m_bAlternateOrder >> d.m_usYear >> reservedE >>
        d.m_bFinished;
    d.m_iExpansionLeagueId = expansionLeague;
    d.m_iReservedE = reservedE;
    in >> d.m_usProtectGoalies >> d.m_usProtectSkaters >> d.m_usProtectForwards >> d.m_usProtectDefence >>
        d.m_usGoalieRounds >> d.m_usSkaterRounds >> d.m_usForwardRounds >> d.m_usDefenceRounds >>
        d.m_usReprotectGoalies >> d.m_usReprotectSkaters >> d.m_usReprotectForwards >> d.m_usReprotectDefence;
    in >> reservedC >> d.m_usReservedD >> d.m_bInitialDraft >> d.m_usJuniorPath;
    d.m_iReservedC = reservedC;
    if (!StreamOk(in) || !ReadCountedList(in, d.m_lstPickValues))
        return false;
    // A NaN or an infinity is a readable double and leaves the stream's status good, so the values
    // have to be tested themselves.
    for (double value : d.m_lstPickValues)
        if (!std::isfinite(value))
            return false;
    *this = d;
    return true;
}
