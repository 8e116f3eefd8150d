// An award's entry inside the league entry of "leagues.dat".
#include "core/league/CAward.h"

#include "core/database/GameStream.h"
#include "core/database/StreamCounts.h"

#include <algorithm>

bool CAward::Save(QDataStream& out) const
{
    out << m_sName << m_sDescription << m_iType << m_bAfterRegularSeason << m_bAutoDecide << m_iWinnerCount;
    WriteCountedList(out, m_lWinners);
    return StreamOk(out);
}

bool CAward::Load(QDataStream& in)
{
    CAward a;
    in >> a.m_sName >> a.m_sDescription >> a.m_iType >> a.m_bAfterRegularSeason >> a.m_bAutoDecide >>
        a.m_iWinnerCount;
    if (!StreamOk(in) || !ReadCountedList(in, a.m_lWinners))
        return false;
    // The count can never name more records than the list holds.
    a.m_iWinnerCount = std::clamp<int32_t>(a.m_iWinnerCount, 0, a.m_lWinners.size() / kWinnerRecordSize);
    *this = a;
    return true;
}
