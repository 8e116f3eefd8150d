/*
 * Writes and reads a state's record as a flat run of fields with the counted value list last, so
 * Load must mirror Save's order exactly.
 */
#include "core/database/CState.h"

#include "core/database/StreamCounts.h"

bool CState::Save(QDataStream& out) const
{
    out << m_iId << m_iNationId << m_sName << m_sAbbreviation << m_iValue1 << m_iValue2;
    WriteCountedList(out, m_lValues);
    return StreamOk(out);
}

bool CState::Load(QDataStream& in)
{
    in >> m_iId >> m_iNationId >> m_sName >> m_sAbbreviation >> m_iValue1 >> m_iValue2;
    return StreamOk(in) && ReadCountedList(in, m_lValues);
}
