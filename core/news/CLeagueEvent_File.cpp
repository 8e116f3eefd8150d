// The element of an event in "league_event.dat".
#include "core/news/CLeagueEvent.h"

#include "core/database/GameStream.h"

bool CLeagueEvent::IsRepeatingType(int type)
{
    return type == 1 || type == 2 || type == 4 || type == 7 || type == 8;
}

bool CLeagueEvent::Save(QDataStream& out) const
{
    // A null date writes 0, 0, 0, which reads back null.
    const bool dated = m_Date.isValid();
    out << m_iOwnerId << int32_t(dated ? m_Date.year() : 0) << int32_t(dated ? m_Date.month() : 0)
        << int32_t(dated ? m_Date.day() : 0) << m_iType << m_bDone << m_bDisabled << m_sText << m_iReserved
        << m_bRepeats;
    return StreamOk(out);
}

bool CLeagueEvent::Load(QDataStream& in)
{
    CLeagueEvent read;
    int32_t year = 0, month = 0, day = 0;
    in >> read.m_iOwnerId >> year >> month >> day >> read.m_iType >> read.m_bDone >> read.m_bDisabled >>
        read.m_sText >> read.m_iReserved >> read.m_bRepeats;
    if (!StreamOk(in))
        return false;
    // QDate stays null for a day that does not exist (31 February, 0).
    read.m_Date = QDate(year, month, day);
    read.m_iSlot = m_iSlot;
    *this = read;
    return true;
}
