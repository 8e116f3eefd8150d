/*
 * Writes and reads one event as a fixed run of fields without tag or version, so both methods must
 * name the same fields with the same widths in the same order.
 */
#include "core/league/CGameEvent.h"

#include "core/database/GameStream.h"
#include "core/database/RecordReader.h"
#include "core/database/RecordWriter.h"

bool CGameEvent::Save(QDataStream& stream) const
{
    RecordWriter out(stream);
    out << m_iKind << m_iDetail << m_iTime << m_iPeriod << m_iOvertimeNumber << m_iTeam;
    out << m_iPlayer1 << m_iPlayer2 << m_iPlayer3 << m_iPlayer4;
    out << m_iX << m_iY;
    out.Flush();
    return StreamOk(stream);
}

bool CGameEvent::Load(QDataStream& in)
{
    RecordReader r(in);
    r >> m_iKind >> m_iDetail >> m_iTime >> m_iPeriod >> m_iOvertimeNumber >> m_iTeam;
    r >> m_iPlayer1 >> m_iPlayer2 >> m_iPlayer3 >> m_iPlayer4;
    r >> m_iX >> m_iY;
    return StreamOk(r.Stream());
}
