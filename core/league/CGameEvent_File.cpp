#include "core/league/CGameEvent.h"

#include "core/database/GameStream.h"

bool CGameEvent::Save(QDataStream& out) const
{
    out << m_iKind << m_iDetail << m_iTime << m_iPeriod << m_iOvertimeNumber << m_iTeam;
    out << m_iPlayer1 << m_iPlayer2 << m_iPlayer3 << m_iPlayer4;
    out << m_iX << m_iY;
    return StreamOk(out);
}

bool CGameEvent::Load(QDataStream& in)
{
    in >> m_iKind >> m_iDetail >> m_iTime >> m_iPeriod >> m_iOvertimeNumber >> m_iTeam;
    in >> m_iPlayer1 >> m_iPlayer2 >> m_iPlayer3 >> m_iPlayer4;
    in >> m_iX >> m_iY;
    return StreamOk(in);
}
